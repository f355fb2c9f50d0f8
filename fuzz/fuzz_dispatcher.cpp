// The dispatcher, with a recording stand-in for the program's actions.
//
// Properties: nothing escapes the dispatcher, also when every action fails or an
// action enters the dispatcher again; the keyword look-up finds what a plain scan of
// the 162 keywords in test order finds, and at most one keyword matches; a message
// that matches none calls nothing; one message calls a handful of actions at most.
#include "core/dispatcher.h"
#include "fuzz_support.h"
#include "support/recording_actions.h"

namespace
{

int scan(const QString& message)
{
    int found = -1;
    const Module1::KeywordInfo* table = Module1::keywordTable();
    for (int i = 0; i < Module1::keywordCount(); ++i) {
        const QStringView kw(table[i].keyword);
        const bool hit =
            table[i].test == Module1::KeywordTest::Whole ? message == kw : message.startsWith(kw);
        if (hit) {
            FUZZ_CHECK(found < 0); // no keyword is a prefix of another
            found = i;
        }
    }
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    // The first byte: bit 0 makes every action fail, bit 1 makes the first action
    // enter the dispatcher again with the rest of the message.
    const uint8_t mode = data[0];
    const QString message = fuzz::text(data + 1, size - 1);

    RecordingActions actions;
    Module1::ConnectionState state;
    Module1::Dispatcher dispatcher(actions, state);
    int depth = 0;
    actions.onCall = [&](const QString&) {
        if ((mode & 2) && depth == 0) {
            ++depth;
            dispatcher.mesajisle(message.mid(1));
            --depth;
        }
        if (mode & 1) throw StepFailure("failing on purpose");
    };

    const int k = Module1::matchKeyword(message);
    FUZZ_CHECK(k == scan(message));
    try {
        dispatcher.mesajisle(message);
    } catch (...) {
        fuzz::fail("an exception left the dispatcher", __FILE__, __LINE__);
    }
    if (k < 0 && !(mode & 2)) FUZZ_CHECK(actions.calls.isEmpty());
    FUZZ_CHECK(actions.calls.size() <= 8);
    return 0;
}
