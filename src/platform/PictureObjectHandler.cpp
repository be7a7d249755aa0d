/*
 * Gives the layout image sizes and paints images, both from the document's image resource named by
 * the format.
 */
#include "platform/PictureObjectHandler.h"

#include "platform/PictureData.h"

#include <QImage>
#include <QPainter>

namespace pagestead {

QSizeF PictureObjectHandler::intrinsicSize(QTextDocument* document, int, const QTextFormat& format)
{
    const QTextImageFormat image = format.toImageFormat();
    QSizeF size(image.width(), image.height());
    // Each missing side takes the resource's own: width 100, height 0 and a 200 by 50 resource
    // give 100 by 50, with no scaling to keep the aspect.
    if (size.width() <= 0 || size.height() <= 0) {
        const QSize own = DocumentImage(*document, image.name()).size();
        if (size.width() <= 0)
            size.setWidth(own.width());
        if (size.height() <= 0)
            size.setHeight(own.height());
    }
    return size;
}

void PictureObjectHandler::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                                      const QTextFormat& format)
{
    const QImage image = DocumentImage(*document, format.toImageFormat().name());
    if (!image.isNull())
        painter->drawImage(rect, image);
}

}  // namespace pagestead
