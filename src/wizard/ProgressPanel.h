#pragma once

#include <QWidget>

#include <string>

class QLabel;
class QProgressBar;

namespace pagestead {

// The progress panel of the main window: a label and a bar lying over the foot of the panel
// area, fed by the build status and the upload.
class ProgressPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPanel(QWidget* area);

    // Shows message with the bar at percent (clamped to 0 to 100); an empty message hides the
    // panel and clears it.
    void ShowStatus(const std::string& message, int percent);
    QString Label() const;

private:
    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
};

}  // namespace pagestead
