#include "controls/VaButton.h"

#include "controls/VaButtonAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QShortcut>

#include <array>
#include <cmath>
#include <utility>

// The themed bitmaps live in a resource of this static library; the linker keeps it only
// when something calls its initialiser, which must be declared outside any namespace.
static void initButtonPictures()
{
    Q_INIT_RESOURCE(ButtonPictures);
}

namespace pagestead {

namespace {

constexpr int TWIPS_PER_PIXEL = 15;
constexpr int CORNER = 8;  // pixels of a themed bitmap's corner
constexpr int BAND = 2;    // pixels of its middle band
constexpr int CAPTION_FLAGS = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;

int pixelsFromTwips(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / TWIPS_PER_PIXEL));
}

// Every attribute set explicitly, so that nothing of the parent's font is inherited.
QFont fullCopy(const QFont& font)
{
    QFont copy(font);
    copy.setFamilies(font.families().isEmpty() ? QStringList{font.family()} : font.families());
    if (font.pointSizeF() > 0)
        copy.setPointSizeF(font.pointSizeF());
    else
        copy.setPixelSize(font.pixelSize());
    copy.setWeight(font.weight());
    copy.setItalic(font.italic());
    copy.setUnderline(font.underline());
    copy.setStrikeOut(font.strikeOut());
    return copy;
}

// The keys that press a focused button: Space, Return and the keypad's Enter, unmodified.
bool IsPressKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

void NotifyAccessibility(QWidget* widget, QAccessible::State changed)
{
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

QColor ColorFromValue(std::uint32_t value, const QPalette& palette)
{
    if ((value & 0xFF000000u) != 0x80000000u)
        return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                      static_cast<int>((value >> 16) & 0xFF));
    // The system colours by their index, as the nearest roles of the palette.
    switch (value & 0x00FFFFFFu) {
    case 0: return palette.color(QPalette::Button);                           // scroll bars
    case 1: return palette.color(QPalette::Dark);                             // desktop
    case 2: return palette.color(QPalette::Highlight);                        // active title bar
    case 3: return palette.color(QPalette::Mid);                              // inactive title bar
    case 4: return palette.color(QPalette::Window);                           // menu
    case 5: return palette.color(QPalette::Base);                             // window background
    case 6: return palette.color(QPalette::Shadow);                           // window frame
    case 7: return palette.color(QPalette::WindowText);                       // menu text
    case 8: return palette.color(QPalette::Text);                             // window text
    case 9: return palette.color(QPalette::HighlightedText);                  // title bar text
    case 10:                                                                  // active border
    case 11: return palette.color(QPalette::Window);                          // inactive border
    case 12: return palette.color(QPalette::Dark);                            // application workspace
    case 13: return palette.color(QPalette::Highlight);                       // selection
    case 14: return palette.color(QPalette::HighlightedText);                 // selected text
    case 15: return palette.color(QPalette::Button);                          // button face
    case 16: return palette.color(QPalette::Dark);                            // button shadow
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);        // grey text
    case 18: return palette.color(QPalette::ButtonText);                      // button text
    case 19: return palette.color(QPalette::Disabled, QPalette::WindowText);  // inactive title text
    case 20: return palette.color(QPalette::Light);                           // button highlight
    case 21: return palette.color(QPalette::Shadow);                          // 3-D dark shadow
    case 22: return palette.color(QPalette::Midlight);                        // 3-D light
    case 23: return palette.color(QPalette::ToolTipText);                     // tool-tip text
    case 24: return palette.color(QPalette::ToolTipBase);                     // tool-tip background
    case 26: return palette.color(QPalette::Link);                            // hot-tracked item
    case 29: return palette.color(QPalette::Highlight);                       // highlighted menu item
    case 30: return palette.color(QPalette::Window);                          // menu bar
    default: return QColor(Qt::black);
    }
}

void PaintNinePieces(QPainter& painter, const QImage& bitmap, QSize surface)
{
    constexpr int FAR = CORNER + BAND;  // where the right and bottom corners start in the bitmap
    const int w = surface.width();
    const int h = surface.height();
    const int middleW = w - 2 * CORNER;
    const int middleH = h - 2 * CORNER;
    struct Piece {
        QRect target;
        QRect source;
    };
    const std::array<Piece, 9> pieces{{
        {{0, 0, CORNER, CORNER}, {0, 0, CORNER, CORNER}},
        {{w - CORNER, 0, CORNER, CORNER}, {FAR, 0, CORNER, CORNER}},
        {{0, h - CORNER, CORNER, CORNER}, {0, FAR, CORNER, CORNER}},
        {{w - CORNER, h - CORNER, CORNER, CORNER}, {FAR, FAR, CORNER, CORNER}},
        {{0, CORNER, CORNER, middleH}, {0, CORNER, CORNER, BAND}},
        {{CORNER, 0, middleW, CORNER}, {CORNER, 0, BAND, CORNER}},
        {{w - CORNER, CORNER, CORNER, middleH}, {FAR, CORNER, CORNER, BAND}},
        {{CORNER, h - CORNER, middleW, CORNER}, {CORNER, FAR, BAND, CORNER}},
        {{CORNER, CORNER, middleW, middleH}, {CORNER, CORNER, BAND, BAND}},
    }};
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const Piece& piece : pieces) {
        // A negative size would paint the piece mirrored.
        if (piece.target.width() > 0 && piece.target.height() > 0)
            painter.drawImage(piece.target, bitmap, piece.source);
    }
    painter.restore();
}

// The caption: centred, wrapped text on a transparent background in the colour of its
// palette's WindowText (in every colour group, so that no disabled colouring of the style
// applies). Its font is the control's.
class VaButton::CaptionElement final : public QWidget {
public:
    explicit CaptionElement(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("caption"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setText(const QString& text)
    {
        m_text = text;
        update();
    }
    // The height the text needs at the width, in pixels.
    int heightFor(int width, const QFont& font) const
    {
        if (m_text.isEmpty())
            return QFontMetrics(font).height();
        return QFontMetrics(font).boundingRect(QRect(0, 0, width, 1 << 20), CAPTION_FLAGS, m_text).height();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), CAPTION_FLAGS, m_text);
    }

private:
    QString m_text;
};

// The image: one picture at its natural size, drawn as it is whatever the enabled state.
class VaButton::ImageElement final : public QWidget {
public:
    explicit ImageElement(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("image"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    void setPicture(const QPixmap& picture)
    {
        m_picture = picture;
        resize(picture.deviceIndependentSize().toSize());
        setVisible(!picture.isNull());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
};

VaButton::VaButton(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    static const bool accessibleFactory = [] {
        QAccessible::installFactory(&VaButtonAccessible::Create);
        return true;
    }();
    Q_UNUSED(accessibleFactory);
    // Created in this order, the caption lies over the image.
    m_imageElement = new ImageElement(this);
    m_captionElement = new CaptionElement(this);
    m_captionElement->setText(Caption());
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    SetFont(font);
    PlaceCaptionAtRest();
    connect(this, &QObject::objectNameChanged, this, [this] {
        if (!m_Caption) {
            m_captionElement->setText(objectName());
            LayoutCaption();
        }
    });
}

VaButton::~VaButton() = default;

QImage VaButton::ThemedBitmap(Look look)
{
    static const std::array<QImage, 4> bitmaps = [] {
        initButtonPictures();
        std::array<QImage, 4> loaded;
        const std::array<const char*, 4> names{"BMP_BTN_Up", "BMP_BTN_Down", "BMP_BTN_Over", "BMP_BTN_Disabled"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            const QString path = QStringLiteral(":/pagestead/controls/%1.png").arg(QLatin1String(names[i]));
            loaded[i] = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        return loaded;
    }();
    return bitmaps.at(static_cast<std::size_t>(look));
}

void VaButton::SetImageX(qint16 imageX)
{
    m_ImageX = imageX;
    m_imageElement->move(imageX, m_imageElement->y());
}

void VaButton::SetImageY(qint16 imageY)
{
    m_ImageY = imageY;
    m_imageElement->move(m_imageElement->x(), imageY);
}

void VaButton::SetTextX(qint16 textX)
{
    m_TextX = textX;
    MoveCaption(textX, m_captionTwips.y());
}

void VaButton::SetTextY(qint16 textY)
{
    m_TextY = textY;
    MoveCaption(m_captionTwips.x(), textY);
}

void VaButton::SetTextWidth(qint16 textWidth)
{
    m_TextWidth = textWidth;
    PlaceCaptionAtRest();
}

QString VaButton::Caption() const
{
    return m_Caption.value_or(objectName());
}

void VaButton::SetCaption(const QString& caption)
{
    m_Caption = caption;
    m_captionElement->setText(caption);
    LayoutCaption();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QFont VaButton::Font() const
{
    return font();
}

void VaButton::SetFont(const QFont& font)
{
    setFont(fullCopy(font));
}

void VaButton::SetState(qint32 state)
{
    if (state != StateEnabled && state != StateDisabled && state != StateHighlighted)
        return;
    switch (Behaviour()) {
    case StyleFlatImage:
        ShowImage(state == StateEnabled ? LookUp : state == StateHighlighted ? LookOver : LookDisabled, 0);
        break;
    case StyleToggle:
    case StyleOption:
        if (state == StateHighlighted) {
            QApplication::beep();
            return;
        }
        if (state == StateDisabled) {
            PaintBackground(LookDisabled);
            ShowImage(LookDisabled, 0);
        } else {
            // The look of Value as an enabled button shows it, even when leaving State 1.
            ShowValueLook(m_Value);
        }
        break;
    case StylePush: {
        if (state == StateHighlighted) {
            QApplication::beep();
            return;
        }
        const Look look = state == StateEnabled ? LookUp : LookDisabled;
        PaintBackground(look);
        ShowImage(look, 0);
        break;
    }
    }
    SetCaptionColour(state == StateDisabled ? m_DisabledColor : m_ForeColor);
    SetTakesInput(state != StateDisabled);
    m_State = state;
}

void VaButton::SetValue(bool value)
{
    const bool changed = std::exchange(m_Value, value) != value;
    ShowValue(value);
    if (changed)
        NotifyValue();
}

void VaButton::SetImageUp(const QPixmap& image)
{
    m_ImageUp = image;
    SetState(m_State);
}

void VaButton::SetBackColor(std::uint32_t colour)
{
    m_BackColor = colour;
    ClearSurface();
}

void VaButton::SetForeColor(std::uint32_t colour)
{
    m_ForeColor = colour;
    SetCaptionColour(colour);
}

bool VaButton::Enabled() const
{
    return !testAttribute(Qt::WA_ForceDisabled);
}

void VaButton::SetEnabled(bool enabled)
{
    SetTakesInput(enabled && m_State != StateDisabled);
}

void VaButton::SetDefaultButton(bool isDefault)
{
    if (isDefault == DefaultButton())
        return;
    if (!isDefault) {
        delete std::exchange(m_enterKey, nullptr);
        return;
    }
    for (VaButton* other : window()->findChildren<VaButton*>()) {
        if (other != this)
            other->SetDefaultButton(false);
    }
    m_enterKey = new QShortcut(this);
    m_enterKey->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    m_enterKey->setContext(Qt::WindowShortcut);
    m_enterKey->setAutoRepeat(false);
    connect(m_enterKey, &QShortcut::activated, this, &VaButton::Click);
}

void VaButton::SetCancelButton(bool isCancel)
{
    if (isCancel == CancelButton())
        return;
    if (!isCancel) {
        delete std::exchange(m_escapeKey, nullptr);
        return;
    }
    for (VaButton* other : window()->findChildren<VaButton*>()) {
        if (other != this)
            other->SetCancelButton(false);
    }
    m_escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_escapeKey->setContext(Qt::WindowShortcut);
    m_escapeKey->setAutoRepeat(false);
    connect(m_escapeKey, &QShortcut::activated, this, &VaButton::Click);
}

void VaButton::Press()
{
    if (!isEnabled())
        return;
    if ((Behaviour() == StyleToggle || Behaviour() == StyleOption) && !m_Value)
        ShowValue(true);
    ReleaseInside();
}

// The focus ring lies 3 pixels inside the edges, under the caption and the image, in the
// palette's highlight colour: visible on the light and on the dark surfaces.
void VaButton::paintEvent(QPaintEvent*)
{
    EnsureSurface();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_surface);
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 4, 4);
    }
}

// Each sizing, the first included, applies State again: the background is painted at the
// new size and the image placed.
void VaButton::resizeEvent(QResizeEvent*)
{
    EnsureSurface();
    SetState(m_State);
}

void VaButton::showEvent(QShowEvent*)
{
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (m_MouseIcon.compare(QLatin1String("CUR_Hand"), Qt::CaseInsensitive) == 0)
        setCursor(Qt::PointingHandCursor);
}

void VaButton::hideEvent(QHideEvent*)
{
    if (m_hovered)
        PointerOutside();
}

void VaButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // Set, not inherited: under a style sheet Qt does not hand a parent's font down.
        if (m_captionElement)
            m_captionElement->setFont(font());
        LayoutCaption();
    }
    QWidget::changeEvent(event);
}

void VaButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    switch (Behaviour()) {
    case StyleFlatImage: m_Pressed = true; break;
    case StyleToggle:
    case StyleOption:
        if (!m_Value)
            ShowValue(true);
        break;
    case StylePush:
        PaintBackground(LookDown);
        ShowImage(LookDown, m_TextDelta);
        PlaceCaptionPressed();
        m_Pressed = true;
        break;
    }
}

void VaButton::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (Behaviour() != StylePush || m_Pressed)
        return;
    if (IsInside(event->position()))
        PointerInside();
    else
        PointerOutside();
}

void VaButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool inside = IsInside(event->position());
    switch (Behaviour()) {
    case StyleFlatImage: {
        const bool wasPressed = std::exchange(m_Pressed, false);
        if (inside && wasPressed)
            ReleaseInside();
        break;
    }
    case StyleToggle:
    case StyleOption:
        if (inside)
            ReleaseInside();
        else if (!m_Value)
            ShowValue(false);
        break;
    case StylePush:
        if (m_Pressed) {
            PaintBackground(LookUp);
            ShowImage(LookUp, 0);
            PlaceCaptionAtRest();
            m_Pressed = false;
        }
        // Letting the button go ends the hover as well: the next move inside shows Over again.
        m_hovered = false;
        if (inside)
            ReleaseInside();
        break;
    }
}

// What happens when a press ends inside the button, the pressed look of a toggle or option
// button already shown.
void VaButton::ReleaseInside()
{
    switch (Behaviour()) {
    case StyleToggle:
        if (m_Value) {
            ShowValue(false);
            m_Value = false;
        } else {
            m_Value = true;  // the pressed look stays
        }
        NotifyValue();
        break;
    case StyleOption:
        if (m_Value)
            return;
        m_Value = true;
        NotifyValue();
        ClearOtherOptions();
        break;
    case StylePush:
    case StyleFlatImage: break;
    }
    RaiseClickFromMouse();
}

void VaButton::NotifyValue()
{
    QAccessible::State changed;
    changed.checked = true;
    changed.pressed = true;
    NotifyAccessibility(this, changed);
}

void VaButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The press of the second click has been handled already; only the double click is new.
    event->accept();
    emit DblClick();
}

void VaButton::leaveEvent(QEvent* event)
{
    if (m_hovered && !m_Pressed)
        PointerOutside();
    QWidget::leaveEvent(event);
}

// An option button is chosen with Space; Enter goes on to the default button, as it does from
// an option of a dialog.
bool VaButton::PressedBy(const QKeyEvent* event) const
{
    if (!IsPressKey(event))
        return false;
    return Behaviour() != StyleOption || event->key() == Qt::Key_Space;
}

// A focused button takes its press keys before the window's shortcuts (the default button's
// Enter among them).
bool VaButton::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && PressedBy(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void VaButton::keyPressEvent(QKeyEvent* event)
{
    if (!PressedBy(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        Press();
}

void VaButton::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void VaButton::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

VaButton::ButtonStyle VaButton::Behaviour() const
{
    switch (m_Style) {
    case StyleFlatImage: return StyleFlatImage;
    case StyleToggle: return StyleToggle;
    case StyleOption: return StyleOption;
    default: return StylePush;
    }
}

// Edges included: a release on the right or bottom edge line still counts as inside.
bool VaButton::IsInside(QPointF position) const
{
    return position.x() >= 0 && position.x() <= width() && position.y() >= 0 && position.y() <= height();
}

void VaButton::EnsureSurface()
{
    const qreal ratio = devicePixelRatioF();
    const QSize deviceSize(qRound(width() * ratio), qRound(height() * ratio));
    if (m_surface.size() == deviceSize && m_surface.devicePixelRatio() == ratio)
        return;
    m_surface = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
    m_surface.setDevicePixelRatio(ratio);
    m_surface.fill(ColorFromValue(m_BackColor, palette()));
}

void VaButton::ClearSurface()
{
    EnsureSurface();
    m_surface.fill(ColorFromValue(m_BackColor, palette()));
    update();
}

void VaButton::PaintBackground(Look look)
{
    if (!m_XPStyle || Behaviour() == StyleFlatImage)
        return;
    // The bitmap's transparent corners show the surface's colour, not an earlier look.
    ClearSurface();
    QPainter painter(&m_surface);
    PaintNinePieces(painter, ThemedBitmap(look), size());
}

void VaButton::ShowImage(Look look, int offset)
{
    if (Behaviour() == StyleFlatImage)
        ClearSurface();
    const QPixmap* picture = &m_ImageUp;
    switch (look) {
    case LookUp: picture = &m_ImageUp; break;
    case LookDown: picture = m_ImageDown.isNull() ? &m_ImageOver : &m_ImageDown; break;
    case LookOver: picture = &m_ImageOver; break;
    case LookDisabled: picture = &m_ImageDisabled; break;
    }
    if (picture->isNull())
        picture = &m_ImageUp;
    m_imageElement->setPicture(*picture);
    m_imageElement->move(m_ImageX + offset, m_ImageY + offset);
}

void VaButton::ShowValue(bool down)
{
    if (Behaviour() != StyleToggle && Behaviour() != StyleOption)
        return;
    if (!down && m_State == StateDisabled)
        return;  // the Disabled look stays
    ShowValueLook(down);
}

void VaButton::ShowValueLook(bool down)
{
    if (down) {
        PaintBackground(LookDown);
        ShowImage(LookDown, m_TextDelta);
        PlaceCaptionPressed();
    } else {
        PaintBackground(LookUp);
        ShowImage(LookUp, 0);
        PlaceCaptionAtRest();
    }
}

void VaButton::MoveCaption(int xTwips, int yTwips)
{
    m_captionTwips = QPoint(xTwips, yTwips);
    m_captionElement->move(pixelsFromTwips(xTwips), pixelsFromTwips(yTwips));
}

void VaButton::PlaceCaptionAtRest()
{
    MoveCaption(m_TextX, m_TextY);
    LayoutCaption();
}

void VaButton::PlaceCaptionPressed()
{
    MoveCaption(m_TextX + m_TextDelta * TWIPS_PER_PIXEL, m_TextY + m_TextDelta * TWIPS_PER_PIXEL);
}

void VaButton::LayoutCaption()
{
    if (!m_captionElement)
        return;
    const int width = std::max(0, pixelsFromTwips(m_TextWidth));
    m_captionElement->resize(width, m_captionElement->heightFor(width, font()));
}

void VaButton::SetCaptionUnderline(bool underline)
{
    QFont font = this->font();
    font.setUnderline(underline);
    setFont(font);
}

void VaButton::SetCaptionColour(std::uint32_t colour)
{
    QPalette palette = m_captionElement->palette();
    palette.setColor(QPalette::WindowText, ColorFromValue(colour, this->palette()));
    m_captionElement->setPalette(palette);
}

// A button that loses input also loses its hover and its press: neither the leave nor the
// release would reach it.
void VaButton::SetTakesInput(bool takesInput)
{
    const bool wasEnabled = isEnabled();
    setEnabled(takesInput);
    if (isEnabled() != wasEnabled) {
        QAccessible::State changed;
        changed.disabled = true;
        NotifyAccessibility(this, changed);
    }
    if (!takesInput) {
        m_hovered = false;
        m_Pressed = false;
    }
}

void VaButton::PointerOutside()
{
    PaintBackground(LookUp);
    ShowImage(LookUp, 0);
    if (m_UnderlineOver && font().underline())
        SetCaptionUnderline(false);
    m_hovered = false;
}

void VaButton::PointerInside()
{
    if (m_hovered)
        return;
    m_hovered = true;
    PaintBackground(LookOver);
    ShowImage(LookOver, 0);
    if (m_UnderlineOver && !font().underline())
        SetCaptionUnderline(true);
}

// UnderlineOver is off while the handlers run, so that nothing they do underlines the
// caption again; a handler may delete the button.
void VaButton::RaiseClickFromMouse()
{
    if (font().underline())
        SetCaptionUnderline(false);
    const bool underlineOver = std::exchange(m_UnderlineOver, false);
    const QPointer<VaButton> self(this);
    emit Click();
    if (self)
        m_UnderlineOver = underlineOver;
}

// The option buttons of one group are the VaButtons of the same window with the same object
// name; a button without a name has no group.
void VaButton::ClearOtherOptions()
{
    if (objectName().isEmpty())
        return;
    for (VaButton* other : window()->findChildren<VaButton*>(objectName())) {
        if (other != this)
            other->SetValue(false);
    }
}

}  // namespace pagestead
