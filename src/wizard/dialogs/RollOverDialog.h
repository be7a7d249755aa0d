#pragma once

#include "objects/classRollOver.h"

#include "wizard/dialogs/DialogFrame.h"
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QTimer;

namespace pagestead {

class NumberBox;

// The animated preview of the scrolling-text dialog: the word "Preview" moving through the box
// as the generated page moves the text. While scrolling is on, a timer moves the word by Speed
// pixels every 100 ms, up or down: "scroll" brings it back at the other edge once it has left,
// "slide" runs it in from the near edge and stops it (and the timer) at the far edge,
// "alternate" turns it back at each edge. While scrolling is off the word stands still in the
// vertical middle of the box. With MouseStop the word waits while the mouse pointer is over the
// box, as the page's text does. A Mode or Direction outside its range moves as scroll and up.
class RollOverPreview final : public QWidget {
    Q_OBJECT
public:
    static constexpr int INTERVAL_MS = 100;
    static constexpr int LEFT_MARGIN = 6;  // pixels from the left edge to the word

    explicit RollOverPreview(QWidget* parent = nullptr);

    // Takes new settings at once. A change of kind, direction or of the switch starts a slide
    // again from its near edge; scroll and alternate go on from where the word is.
    void Apply(const classRollOver& settings);
    // One step of the timer.
    void Tick();
    // The top of the word's line in pixels from the top of the box (negative above it).
    int WordTop() const { return m_top; }
    bool Running() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int WordHeight() const;
    int Lowest() const { return height() - WordHeight(); }
    bool MovesUp() const { return m_settings.Direction != 1; }
    void StartOver();

    classRollOver m_settings;
    QTimer* m_timer = nullptr;
    int m_top = 0;
    bool m_goingUp = true;  // the way an alternating word moves now
    bool m_pointerOver = false;
};

// The "RollOver settings" dialog over the scrolling-text settings of a text object: every field
// of the record and the animated preview. It edits a copy: the caller takes RollOver() only
// when the dialog was accepted ("&Ok" or Enter); "&Cancel", Escape or closing discard. F1 asks
// for the dialog's help topic. A Mode or Direction outside its range (only a damaged project
// file holds one) shows as "Scroll" or "Up", which "&Ok" then stores.
class RollOverDialog final : public HelpDialog {
    Q_OBJECT
public:
    static constexpr int HELP_TOPIC = 150;
    static constexpr int MIN_HEIGHT = 10;
    static constexpr int MAX_HEIGHT = 1024;
    static constexpr int MIN_SPEED = 1;
    static constexpr int MAX_SPEED = 48;

    explicit RollOverDialog(const classRollOver& rollOver, QWidget* parent = nullptr);

    // The values the fields show.
    const classRollOver& RollOver() const { return m_rollOver; }

    void accept() override;

private:
    QWidget* EnableGroup();
    QWidget* TypeGroup();
    QWidget* DirectionGroup();
    QWidget* OptionsGroup();
    QWidget* PreviewGroup();
    QButtonGroup* OptionGroup(QWidget* group, const char* name, const QStringList& captions);
    // Reads the fields into the copy and passes it to the preview.
    void Changed();

    classRollOver m_rollOver;
    QCheckBox* m_enabled = nullptr;
    NumberBox* m_height = nullptr;
    QButtonGroup* m_mode = nullptr;
    QButtonGroup* m_direction = nullptr;
    NumberBox* m_speed = nullptr;
    QCheckBox* m_mouseStop = nullptr;
    RollOverPreview* m_preview = nullptr;
};

}  // namespace pagestead
