// SPDX-License-Identifier: GPL-3.0-or-later
// Renders an SVG picture to a BMP or PNG file of a given size (the event pictures, the icons).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: render-art IN.svg OUT.bmp|OUT.png WIDTH HEIGHT\n");
    return 2;
  }
  // No window is shown: the offscreen platform needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString in = QString::fromLocal8Bit(argv[1]);
  const QString out = QString::fromLocal8Bit(argv[2]);
  const int width = std::atoi(argv[3]);
  const int height = std::atoi(argv[4]);
  if (width <= 0 || height <= 0) {
    std::fprintf(stderr, "render-art: bad size %sx%s\n", argv[3], argv[4]);
    return 2;
  }
  QSvgRenderer renderer(in);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "render-art: cannot read %s\n", argv[1]);
    return 1;
  }
  const bool bmp = out.endsWith(".bmp", Qt::CaseInsensitive);
  // A BMP has no transparency: it gets a white ground, 24 bits per pixel.
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(bmp ? Qt::white : Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, width, height));
  }
  const QImage saved = bmp ? image.convertToFormat(QImage::Format_RGB888) : image;
  if (!saved.save(out, bmp ? "BMP" : "PNG")) {
    std::fprintf(stderr, "render-art: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
