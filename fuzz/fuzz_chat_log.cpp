// The chat log checker ("Sahte Kayıt Kontrol") over any file, and the stamp.
//
// Properties: the checker reads any bytes without failing; a log that the client
// writes, of any content without line breaks, is found original; the same log with
// one more character in its content is not.
#include "chat/chat_log.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    sohbetkaydi::orjinalMi(bytes);

    QString content = wire::decode(bytes);
    content.remove(u'\r');
    content.remove(u'\n');
    const QByteArray file = sohbetkaydi::dosyaIcerigi(content);
    FUZZ_CHECK(sohbetkaydi::orjinalMi(file));
    QByteArray longer = file;
    longer.insert(longer.size() - 2, 'x');
    FUZZ_CHECK(!sohbetkaydi::orjinalMi(longer));
    return 0;
}
