// Turns the program's icon images into pixels compiled into the program: drawing an icon then
// decodes no image file at the start (a PNG's reading cost the main window's first paint about
// 0.2 M instructions an icon).
//   kd_iconpack OUTPUT.cpp IMAGE... (each IMAGE .../<size>/<name>.png)

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: kd_iconpack OUTPUT.cpp IMAGE...\n");
        return 2;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "kd_iconpack: %s cannot be written\n", argv[1]);
        return 1;
    }
    QTextStream text(&out);
    text << "// Written by kd_iconpack from session/ui/icons: do not edit.\n"
            "#include \"session/ui/ProgramIconImages.h\"\n\n"
            "namespace kd::ProgramIconImages {\n\nnamespace {\n\n";
    QString table;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QImage image(path);
        if (image.isNull()) {
            std::fprintf(stderr, "kd_iconpack: %s is no image\n", argv[i]);
            return 1;
        }
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QFileInfo info(path);
        const QString size = info.dir().dirName();
        text << "const quint32 image" << i << "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                text << (x % 8 == 0 ? "\n    " : " ") << "0x" << QString::number(line[x], 16) << ',';
        }
        text << "\n};\n";
        table += QStringLiteral("    {u\"%1\", %2, %3, %4, image%5},\n")
                     .arg(info.completeBaseName(), size)
                     .arg(image.width())
                     .arg(image.height())
                     .arg(i);
    }
    text << "\n} // namespace\n\nconst Image images[] = {\n" << table << "};\n"
         << "const int imageCount = " << (argc - 2) << ";\n\n} // namespace kd::ProgramIconImages\n";
    text.flush();
    if (!out.commit()) {
        std::fprintf(stderr, "kd_iconpack: %s cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
