/*
 * Test doubles for the identification probes and marker file. Tests set the public fields before
 * the code under test reads them, and the marker counts each write and removal so a test can check
 * how often the file was touched.
 */
#pragma once

// Fixed identity readings and a marker file in memory, for the identification tests.

#include "core/identification.h"

class FakeProbes final : public identification::Probes {
public:
    QString mac, gateway, gatewayHw, disk;
    QString macadresi() override { return mac; }
    QString agecidiadresi() override { return gateway; }
    bool arpmac(const QString& ip, QString& out) override
    {
        // The lookup fails when no address is asked for or no hardware address is set, and out is
        // left unchanged.
        if (ip.isEmpty() || gatewayHw.isEmpty())
            return false;
        out = gatewayHw;
        return true;
    }
    QString diskserisi() override { return disk; }
};

class MemoryMarker final : public identification::MarkerFile {
public:
    QString line;
    int writes = 0, removals = 0;
    QString firstLine() override { return line; }
    void remove() override { ++removals, line.clear(); }
    void write(const QString& l) override { ++writes, line = l; }
};
