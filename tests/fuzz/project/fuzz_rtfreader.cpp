// libFuzzer entry: any bytes go through the RTF reader, the writer and the reader again.
#include "richtext/RichDocument.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_rtfreader";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    kd::RichDocument document;
    if (!document.setRtf(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size))))
        return 0;
    (void)document.plainText();
    // Read back without a layout: the layout of the same text was made above.
    kd::RichDocument again(kd::RichDocument::Layout::None);
    again.setRtf(document.toRtf());
    return 0;
}
