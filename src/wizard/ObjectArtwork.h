#pragma once

// The pictures of the page layout editor: one for each of the seven object kinds (the Objects
// list, the frames of the page grid and the pointer while an object is dragged), the two
// faces of the page transition button and the symbols of the editor's toolbar; and those of
// the toolbars of the text and table panels opened from it. Everything is drawn with
// QPainter, so the pictures stay crisp at any size and pixel ratio.

#include <QCursor>
#include <QPixmap>
#include <QString>

class QPainter;
class QRectF;

namespace pagestead {

inline constexpr int OBJECT_KIND_COUNT = 7;

// The caption of an object kind (0 text ... 6 slide show) in the Objects list; "" for an
// unknown code.
QString ObjectKindCaption(int kind);

// Paints the picture of an object kind into box (a square is best): a rounded tile in the
// kind's colour with its white symbol. An unknown code paints a grey tile with a question
// mark.
void PaintObjectKind(QPainter& painter, int kind, const QRectF& box);
// The same picture as a pixmap of size x size pixels at the given pixel ratio.
QPixmap ObjectKindPicture(int kind, int size, qreal ratio);

// The pointer while an object of the kind is dragged: its picture, 40 x 40, held at the centre.
QCursor ObjectKindCursor(int kind, qreal ratio);

// The pictures of the page editor's toolbar, 20 x 20 pixels: "EditObj", "Aspect", "AlignObj",
// "MergeHor", "UnMergeHor", "MergeVer", "UnMergeVer", "Str_AddRowAt", "Str_DelRowAt",
// "Str_AddCol", "Str_DelCol", and the page transition's "EffectOn" and "EffectOff". A
// disabled picture is drawn in a faint grey. An unknown name gives a null picture.
QPixmap ToolbarPicture(const QString& name, bool enabled, qreal ratio);

// The pictures of the toolbars of the text and table panels, 20 x 20 pixels, by the buttons'
// keys: "Cut", "Copy", "Paste", "Undo", "Link", "Image", "Counter", "HTML", "RollOver",
// "Bold", "Italic", "Under", "FColor", "Sup", "Sub", "Left", "Center", "Right", "Justify";
// "Margin", "BorderWidth", "BorderColor", "BackColor", "A_Top", "A_Middle", "A_Bottom"; and
// "AddRow", "DelRow", "AddCol", "DelCol" and the four merges as the page editor's toolbar
// shows them. A disabled picture is drawn in a faint grey. An unknown key gives a null
// picture.
QPixmap EditorToolPicture(const QString& key, bool enabled, qreal ratio);

}  // namespace pagestead
