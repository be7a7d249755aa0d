#pragma once

class QFont;
class QPainter;
class QWidget;

namespace pagestead {

// What the menu and link previews paint first: anti-aliasing on, the page's white card over
// the whole widget with a rounded frame in the palette's mid colour, and the font the samples
// are written in.
void PaintPreviewCard(QPainter& painter, const QWidget& widget, const QFont& font);

}  // namespace pagestead
