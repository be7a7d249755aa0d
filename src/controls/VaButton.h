#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

class QPainter;
class QPalette;
class QShortcut;

namespace pagestead {

// A colour as the window's design stores it: 0x00BBGGRR, or 0x80000000 plus the index of a
// system colour, which is taken from the palette (0x8000000F, the button face, is
// QPalette::Button). An unknown system colour index gives black; the top byte of any other
// value is ignored.
QColor ColorFromValue(std::uint32_t value, const QPalette& palette);

// Paints an 18 x 18 pixel themed bitmap over a whole surface of the given size (pixels) in
// nine pieces: the 8-pixel corners at their own size, the 2-pixel middle bands of the
// bitmap stretched along the edges and over the centre, without smoothing. The pieces are
// painted corners first (top-left, top-right, bottom-left, bottom-right), then the left,
// top, right and bottom edges, then the centre. On a surface narrower or lower than 16
// pixels the edges and the centre would have a negative size: they are left out, and the
// corners overlap in that order.
void PaintNinePieces(QPainter& painter, const QImage& bitmap, QSize surface);

// The program's own button: an owner-drawn surface with a caption and an image, in four
// behaviours chosen by Style (push, flat image, toggle, option). Positions of the caption
// are in twips, 15 to the pixel; ImageX, ImageY and TextDelta are in pixels. A twips value
// is placed at the nearest whole pixel (halves away from zero).
//
// Input: any mouse button presses the button. The caption and the image take no mouse
// input of their own, so a click on them is a click on the surface. The control takes the
// keyboard focus by Tab and by click and then shows a focus ring; Space or Enter (either
// key) press the focused button as a click inside would (Press), before any default button
// of the window. An "&" in the caption underlines the next character and "&&" shows one "&",
// but access keys do nothing. A window's default button is clicked by Enter when the focus
// is on no VaButton, its cancel button by Escape.
//
// Assistive technology sees a push button, a toggle button (checkable) for Style 2 or a radio
// button for Style 3, named by its caption (see VaButtonAccessible), with a press action.
//
// The hover of a push button is tracked by the pointer's moves and by its leaving the
// control; the pointer is never grabbed (a grab on X11 would take the whole desktop's
// pointer).
//
// Use SetEnabled and SetFont on this class, not QWidget::setEnabled and QWidget::setFont: only
// they keep a button of State 1 without input and copy every attribute of the font.
class VaButton : public QWidget {
    Q_OBJECT
    // The stored properties, in the order the window's design stores them.
    Q_PROPERTY(bool XPStyle READ XPStyle WRITE SetXPStyle)
    Q_PROPERTY(qint16 ImageX READ ImageX WRITE SetImageX)
    Q_PROPERTY(qint16 ImageY READ ImageY WRITE SetImageY)
    Q_PROPERTY(qint16 TextX READ TextX WRITE SetTextX)
    Q_PROPERTY(qint16 TextY READ TextY WRITE SetTextY)
    Q_PROPERTY(qint16 TextWidth READ TextWidth WRITE SetTextWidth)
    Q_PROPERTY(qint16 TextDelta READ TextDelta WRITE SetTextDelta)
    Q_PROPERTY(bool UnderlineOver READ UnderlineOver WRITE SetUnderlineOver)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(qint32 State READ State WRITE SetState)
    Q_PROPERTY(qint32 Style READ Style WRITE SetStyle)
    Q_PROPERTY(bool Value READ Value WRITE SetValue)
    Q_PROPERTY(QString MouseIcon READ MouseIcon WRITE SetMouseIcon)
    Q_PROPERTY(QPixmap ImageUp READ ImageUp WRITE SetImageUp)
    Q_PROPERTY(QPixmap ImageDown READ ImageDown WRITE SetImageDown)
    Q_PROPERTY(QPixmap ImageOver READ ImageOver WRITE SetImageOver)
    Q_PROPERTY(QPixmap ImageDisabled READ ImageDisabled WRITE SetImageDisabled)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE SetForeColor)
    Q_PROPERTY(quint32 DisabledColor READ DisabledColor WRITE SetDisabledColor)
    // Not stored.
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled STORED false)
    Q_PROPERTY(bool Pressed READ Pressed STORED false)

public:
    // The looks, numbered as the drawing routines take them.
    enum Look { LookUp = 0, LookDown = 1, LookOver = 2, LookDisabled = 3 };
    // Values of Style. Any other value behaves as a push button.
    enum ButtonStyle { StylePush = 0, StyleFlatImage = 1, StyleToggle = 2, StyleOption = 3 };
    // Values of State. Other values are ignored when set.
    enum ButtonState { StateEnabled = 0, StateDisabled = 1, StateHighlighted = 2 };

    static constexpr std::uint32_t BUTTON_FACE = 0x8000000F;

    explicit VaButton(QWidget* parent = nullptr);
    ~VaButton() override;

    // The look's themed bitmap ("BMP_BTN_Up", "BMP_BTN_Down", "BMP_BTN_Over",
    // "BMP_BTN_Disabled"), 18 x 18 pixels with transparent corners.
    static QImage ThemedBitmap(Look look);

    bool XPStyle() const { return m_XPStyle; }
    void SetXPStyle(bool xpStyle) { m_XPStyle = xpStyle; }
    qint16 ImageX() const { return m_ImageX; }
    void SetImageX(qint16 imageX);
    qint16 ImageY() const { return m_ImageY; }
    void SetImageY(qint16 imageY);
    qint16 TextX() const { return m_TextX; }
    void SetTextX(qint16 textX);
    qint16 TextY() const { return m_TextY; }
    void SetTextY(qint16 textY);
    qint16 TextWidth() const { return m_TextWidth; }
    // Places the caption at (TextX, TextY) with the new width, also while pressed.
    void SetTextWidth(qint16 textWidth);
    qint16 TextDelta() const { return m_TextDelta; }
    void SetTextDelta(qint16 textDelta) { m_TextDelta = textDelta; }
    bool UnderlineOver() const { return m_UnderlineOver; }
    void SetUnderlineOver(bool underlineOver) { m_UnderlineOver = underlineOver; }
    // The control's object name until a caption is set (an empty caption included).
    QString Caption() const;
    void SetCaption(const QString& caption);
    // A copy of the caption's font; setting copies every attribute of the given font, so
    // that neither later changes to it nor the parent's font reach the caption.
    QFont Font() const;
    void SetFont(const QFont& font);
    qint32 State() const { return m_State; }
    void SetState(qint32 state);
    qint32 Style() const { return m_Style; }
    void SetStyle(qint32 style) { m_Style = style; }
    bool Value() const { return m_Value; }
    void SetValue(bool value);
    QString MouseIcon() const { return m_MouseIcon; }
    // Takes effect when the control is first shown; "CUR_Hand" (any case) is the pointing hand
    // and other names leave the pointer as it is.
    void SetMouseIcon(const QString& mouseIcon) { m_MouseIcon = mouseIcon; }
    QPixmap ImageUp() const { return m_ImageUp; }
    // Redraws the current look at once (through State).
    void SetImageUp(const QPixmap& image);
    QPixmap ImageDown() const { return m_ImageDown; }
    void SetImageDown(const QPixmap& image) { m_ImageDown = image; }
    QPixmap ImageOver() const { return m_ImageOver; }
    void SetImageOver(const QPixmap& image) { m_ImageOver = image; }
    QPixmap ImageDisabled() const { return m_ImageDisabled; }
    void SetImageDisabled(const QPixmap& image) { m_ImageDisabled = image; }
    std::uint32_t BackColor() const { return m_BackColor; }
    // Clears the surface to the colour; a themed background returns with the next look.
    void SetBackColor(std::uint32_t colour);
    std::uint32_t ForeColor() const { return m_ForeColor; }
    void SetForeColor(std::uint32_t colour);
    std::uint32_t DisabledColor() const { return m_DisabledColor; }
    void SetDisabledColor(std::uint32_t colour) { m_DisabledColor = colour; }

    // Whether the control itself takes input (a disabled parent aside). Setting true gives
    // input back unless State is 1.
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Pressed() const { return m_Pressed; }

    // Clicks the button as a press and release inside it would: a toggle button changes its
    // Value, an option button that is up goes down and puts the others of its pair up (one
    // already down stays and raises nothing), then Click is raised. Nothing happens while the
    // button takes no input. Space, Enter and assistive technology's press action come here.
    void Press();

    // The window's default button is clicked by Enter, its cancel button by Escape. A window
    // has one of each: making a button the default (cancel) one takes the role from the
    // other VaButtons of its window.
    bool DefaultButton() const { return m_enterKey != nullptr; }
    void SetDefaultButton(bool isDefault);
    bool CancelButton() const { return m_escapeKey != nullptr; }
    void SetCancelButton(bool isCancel);

signals:
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class CaptionElement;
    class ImageElement;

    ButtonStyle Behaviour() const;
    // Whether a key presses the button while it has the focus.
    bool PressedBy(const QKeyEvent* event) const;
    bool IsInside(QPointF position) const;
    void EnsureSurface();
    void ClearSurface();
    void PaintBackground(Look look);
    void ShowImage(Look look, int offset);
    void ShowValue(bool down);
    void ShowValueLook(bool down);
    void MoveCaption(int xTwips, int yTwips);
    void PlaceCaptionAtRest();
    void PlaceCaptionPressed();
    void LayoutCaption();
    void SetCaptionUnderline(bool underline);
    void SetCaptionColour(std::uint32_t colour);
    void SetTakesInput(bool takesInput);
    void PointerOutside();
    void PointerInside();
    void RaiseClickFromMouse();
    void ReleaseInside();
    void NotifyValue();
    void ClearOtherOptions();

    bool m_XPStyle = true;
    qint16 m_ImageX = 0;
    qint16 m_ImageY = 0;
    qint16 m_TextX = 0;
    qint16 m_TextY = 0;
    qint16 m_TextWidth = 810;
    qint16 m_TextDelta = 15;
    bool m_UnderlineOver = false;
    std::optional<QString> m_Caption;  // empty: the object's name
    qint32 m_State = StateEnabled;
    qint32 m_Style = StylePush;
    bool m_Value = false;
    QString m_MouseIcon;
    QPixmap m_ImageUp;
    QPixmap m_ImageDown;
    QPixmap m_ImageOver;
    QPixmap m_ImageDisabled;
    std::uint32_t m_BackColor = BUTTON_FACE;
    std::uint32_t m_ForeColor = 0;
    std::uint32_t m_DisabledColor = BUTTON_FACE;
    bool m_Pressed = false;

    bool m_hovered = false;  // the pointer is known to be over a push button (its Over look)
    bool m_shownOnce = false;
    QPoint m_captionTwips;  // the caption's current top-left corner
    QImage m_surface;       // the persistent drawing buffer, in device pixels
    CaptionElement* m_captionElement = nullptr;
    ImageElement* m_imageElement = nullptr;
    QShortcut* m_enterKey = nullptr;  // Return and the keypad's Enter
    QShortcut* m_escapeKey = nullptr;
};

}  // namespace pagestead
