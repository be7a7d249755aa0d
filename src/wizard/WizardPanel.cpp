/*
 * Lays out a panel: its text label on top and, under it, the body layout that receives the panel's
 * own fields.
 */
#include "wizard/WizardPanel.h"

#include "util/Texts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace pagestead {

WizardPanel::WizardPanel(int number, WizardContext& context, QWidget* parent)
    : QWidget(parent), m_number(number), m_context(context)
{
    setObjectName(QStringLiteral("panel%1").arg(number));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    m_text = new QLabel(QString::fromStdString(LoadText(6000 + number)), this);
    m_text->setObjectName(QStringLiteral("panelText"));
    // Plain text with word wrap shows the loaded string as written, wrapped to the panel's width.
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    layout->addWidget(m_text);
    m_body = new QVBoxLayout;
    m_body->setSpacing(10);
    // Stretch 1 gives the body all the spare height, so the text keeps its natural height.
    layout->addLayout(m_body, 1);
}

bool WizardPanel::HandleKey(QKeyEvent*)
{
    // The base panel consumes no keys.
    return false;
}

}  // namespace pagestead
