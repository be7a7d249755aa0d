#pragma once

#include "util/MessageService.h"

#include <QPen>
#include <QPixmap>
#include <QString>

class QPainter;

namespace pagestead {

// The maker's address opened by the logo when "VaDlrCfg.dat" names none.
inline constexpr const char* DEFAULT_MAKER_URL = "https://pagestead.example.com/";

// What every picture of the wizard is drawn on and with: a transparent pixmap of size (in
// device-independent pixels) at the pixel ratio, and a round-capped, round-joined pen.
QPixmap Canvas(QSize size, qreal ratio);
QPen Stroke(const QColor& colour, qreal width = 1.8);

// The pictures of the main window, drawn for this program at the screen's pixel ratio so
// they stay crisp.
enum class SectionLook { Normal, Current, Disabled };

QPixmap LogoPicture(qreal ratio);
// A section button's face: its symbol and caption on the look's background.
QPixmap SectionPicture(int section, const QString& caption, SectionLook look, QSize size, qreal ratio);
// The pictures of the site map and the template chooser, 18 x 18: "Folder_Close",
// "Folder_Open", "Page", "Hidden", "Home", "Model", "Custom"; and the drag pointers
// "DragOK" and "DragKO", 32 x 32 with the hot spot at the top-left corner.
QPixmap TreePicture(const QString& name, qreal ratio);
// The two menu-type choices of panel 3: a page with its menu at the left or at the top.
QPixmap MenuTypePicture(bool horizontal, bool pressed, qreal ratio);
// The big picture buttons: "save", "test", "menu", "links".
QPixmap BigButtonPicture(const QString& name, qreal ratio);
// The folder picture of the template chooser.
QPixmap FolderPreviewPicture(qreal ratio);
// The icon of a message box, 40 x 40 pixels: a flat, softly rounded badge in the colour of
// the kind (error red, warning amber, question blue like the sidebar's accent, information
// teal) with its sign in a contrasting colour, so that it reads on light and dark windows.
// A null picture for Icon::None.
QPixmap MessagePicture(MessageService::Icon icon, qreal ratio);
// The icon of the number dialog, 40 x 40 like the message boxes' icons: a blue badge holding
// a white text field with a caret.
QPixmap InputPicture(qreal ratio);

void PaintWindowBackground(QPainter& painter, const QRect& rect, int sidebarWidth);
QString WindowStyleSheet();

}  // namespace pagestead
