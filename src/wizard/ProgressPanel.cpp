/*
 * A child widget that floats over the foot of its parent area with a status line and a 0 to 100
 * bar; ShowStatus both fills and places it, and an empty message hides and clears it.
 */
#include "wizard/ProgressPanel.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace pagestead {

ProgressPanel::ProgressPanel(QWidget* area) : QWidget(area)
{
    setObjectName(QStringLiteral("progressPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 16);
    m_label = new QLabel(this);
    m_bar = new QProgressBar(this);
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(8);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    // Starts hidden with an empty geometry; the real place is set on each ShowStatus from the
    // parent's current size.
    setGeometry(0, 0, 0, 0);
    hide();
}

void ProgressPanel::ShowStatus(const std::string& message, int percent)
{
    if (message.empty()) {
        hide();
        m_bar->setValue(0);
        m_label->clear();
        return;
    }
    m_label->setText(QString::fromStdString(message));
    m_bar->setValue(std::clamp(percent, 0, 100));
    const QWidget* area = parentWidget();
    // e.g. an 800 x 600 area puts the panel at (24, 500), 740 wide and 76 tall; raise keeps it
    // above sibling widgets.
    setGeometry(24, area->height() - 100, area->width() - 60, 76);
    raise();
    show();
}

QString ProgressPanel::Label() const
{
    return m_label->text();
}

}  // namespace pagestead
