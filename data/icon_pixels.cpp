// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the icon's bitmaps into C++ for the program: each image's pixels as premultiplied ARGB
// words, a row after another, so that the window shows its icon without decoding an image at
// every start (two million instructions before the first greeting).
//   icon_pixels OUT.cpp IMAGE...
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.cpp IMAGE...\n", argv[0]);
        return 2;
    }
    QByteArray text = "// Written by icon_pixels from the icon's bitmaps.\n"
                      "#include \"program/window_icon.h\"\n\nnamespace {\n\n";
    QByteArray bitmaps;
    for (int i = 2; i < argc; ++i) {
        const QImage image = QImage(QString::fromLocal8Bit(argv[i]))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "icon_pixels: %s is not a square image\n", argv[i]);
            return 1;
        }
        const QByteArray size = QByteArray::number(image.width());
        text += "const std::uint32_t pixels" + size + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                text += ((y * image.width() + x) % 6 ? " 0x" : "\n    0x") +
                        QByteArray::number(row[x], 16).rightJustified(8, '0') + "u,";
        }
        text += "\n};\n\n";
        bitmaps += "    {" + size + ", pixels" + size + "},\n";
    }
    text += "const IconBitmap bitmaps[] = {\n" + bitmaps +
            "};\n\n} // namespace\n\nstd::span<const IconBitmap> windowIconBitmaps() {\n"
            "    return bitmaps;\n}\n";
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
