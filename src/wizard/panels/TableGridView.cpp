#include "wizard/panels/TableGridView.h"

#include <QPlainTextEdit>

namespace pagestead {

TableGridView::TableGridView(TableModel& model, QWidget* parent) : QAbstractScrollArea(parent), m_model(model)
{
    setObjectName(QStringLiteral("vaTable"));
    setAccessibleName(QStringLiteral("Table"));
    m_model.SetView(this);
}

TableGridView::~TableGridView()
{
    m_model.SetView(nullptr);
}

QPlainTextEdit* TableGridView::EditField() const
{
    return nullptr;
}

QPoint TableGridView::ViewportPoint(int xTwips, int yTwips) const
{
    return QPoint(xTwips / 15, yTwips / 15);
}

QPoint TableGridView::SurfacePoint(QPoint viewport) const
{
    return viewport * 15;
}

std::optional<int> TableGridView::DragLine() const
{
    return std::nullopt;
}

void TableGridView::DrawAll(bool)
{
    viewport()->update();
}
void TableGridView::DrawCell(int, int, bool)
{
    viewport()->update();
}
void TableGridView::UpdateToolBar(int iRow, int iCol)
{
    emit ToolBarUpdate(iRow, iCol);
}
void TableGridView::FieldChanged()
{
}
void TableGridView::paintEvent(QPaintEvent* event)
{
    QAbstractScrollArea::paintEvent(event);
}
void TableGridView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
}
void TableGridView::mousePressEvent(QMouseEvent* event)
{
    QAbstractScrollArea::mousePressEvent(event);
}
void TableGridView::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractScrollArea::mouseMoveEvent(event);
}
void TableGridView::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractScrollArea::mouseReleaseEvent(event);
}
void TableGridView::keyPressEvent(QKeyEvent* event)
{
    QAbstractScrollArea::keyPressEvent(event);
}
void TableGridView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
}
void TableGridView::scrollContentsBy(int dx, int dy)
{
    QAbstractScrollArea::scrollContentsBy(dx, dy);
}
bool TableGridView::eventFilter(QObject* watched, QEvent* event)
{
    return QAbstractScrollArea::eventFilter(watched, event);
}

}  // namespace pagestead
