#!/usr/bin/env bash
# Fails when the program's own code (not its tests, tools, benchmarks or fuzz targets)
# runs an event loop of its own or sleeps on the window's thread: exec() of a dialog,
# message box, menu or event loop, the static dialog helpers that exec() inside, a
# QEventLoop, processEvents, or a sleep. The server goes on talking while the window
# waits, and a nested loop lets it delete the window that waits. The application's
# own app.exec() in the two mains is the event loop itself.
set -euo pipefail
cd "$(dirname "$0")/.."

dirs=(app core lobby chat tables cards tiles backgammon moderation widgets updater)

find "${dirs[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
    xargs -0 perl -ne '
        BEGIN {
            @rules = (
                [qr/\bexec\s*\(\s*\)/, "exec() runs an event loop of its own"],
                [qr/\bexec\s*\([^)]*(?:QCursor|\bpos\b|mapToGlobal)/, "a menu exec() runs a loop; use popup()"],
                [qr/QMessageBox::(?:information|warning|critical|question|about)\s*\(/, "a static message box runs exec()"],
                [qr/Q(?:Input|Color|File|Font)Dialog::get\w*\s*\(/, "a static dialog runs exec()"],
                [qr/\bQEventLoop\b/, "an event loop of its own"],
                [qr/\bprocessEvents\s*\(/, "events run inside a handler"],
                [qr/\b(?:msleep|usleep|sleep_for|sleep_until|nanosleep)\s*\(|QThread::sleep\s*\(/, "a sleep on the window thread"],
            );
        }
        my $code = $_;
        $code =~ s{//.*$}{};                       # comments say why, they run nothing
        $code =~ s{"(?:[^"\\]|\\.)*"}{""}g;       # nor do the texts of string literals
        my $mainLoop = $ARGV =~ m{^(?:app|updater)/main\.cpp$} && $code =~ /^\s*return app\.exec\(\);\s*$/;
        for my $r (@rules) {
            next if $mainLoop;
            if ($code =~ $r->[0]) {
                print "$ARGV:$.: $r->[1]: $_";
                $bad = 1;
            }
        }
        close ARGV if eof;                         # line numbers per file
        END { exit($bad ? 1 : 0) }
    ' || {
    echo "check-no-nested-loops: the code above waits inside the window's thread;" \
        "show the box with open()/show() and a continuation, or use a timer." >&2
    exit 1
}
echo "check-no-nested-loops: no nested event loop and no sleep in the program's code"
