#pragma once

#include <QObject>
#include <QTextObjectInterface>

namespace pagestead {

// Lays out a document's images at exactly the width and height of their format, in pixels
// of the layout's paint device (Qt's own handler scales them by the ratio of the device's
// resolution to the screen's). An image without a size takes that of its resource.
class PictureObjectHandler final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;
};

}  // namespace pagestead
