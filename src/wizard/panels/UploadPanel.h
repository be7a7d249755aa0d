#pragma once

#include "wizard/WizardPanel.h"

class QCheckBox;
class QLineEdit;

namespace pagestead {

// Panel 10: the FTP address, user, password and destination folder of the upload.
class UploadPanel final : public WizardPanel {
    Q_OBJECT
public:
    UploadPanel(WizardContext& context, QWidget* parent);
    void Prepare() override;
    bool Commit() override;
    // The password as typed (the upload logs in with it, saved or not).
    std::string TypedPassword() const;

private:
    QLineEdit* m_address = nullptr;
    QLineEdit* m_login = nullptr;
    QLineEdit* m_password = nullptr;
    QCheckBox* m_savePassword = nullptr;
    QLineEdit* m_folder = nullptr;
};

}  // namespace pagestead
