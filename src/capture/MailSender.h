#pragma once

#include "builder/Builder.h"
#include "capture/InquiryRecord.h"
#include "capture/MailText.h"
#include "capture/ScreenshotCapturer.h"
#include "configurator/ConfiguratorManager.h"
#include "configurator/HintManager.h"
#include "platform/ui/Widgets.h"

namespace velmora {

/// A text of a string table, chosen in the scene.
struct LocalizedText {
    QString table, key;
    QString Get() const;
};

/// The inquiry panel of the 3D screen: it asks for name, phone, e-mail and a note, and on Send lets the capture
/// render the design, writes a plain-text e-mail of the whole design and posts it with the pictures to the maker's
/// mail relay; then, when the company has an endpoint of its own, the inquiry record goes there. A result panel
/// shows for 2.5 s whether the mail went out. What was typed stays in the fields.
class MailSender : public Component {
public:
    static inline const QString MailBodyTable = "Mail_Body";
    static constexpr float kCaptureTimeout = 5, kAfterCapture = 1, kResultShown = 2.5f;

    CompanyPtr _selectedCompany;
    Ref<Builder> _builder;
    Ref<ScreenshotCapturer> screenshotCapturer;
    Ref<HintManager> hintManagerScript;

    /// The root; its image is the backdrop that blocks the screen behind the panel.
    Ref<Object> _mailSender;
    Ref<Object> _mailSenderGUI, _mailSentGUI, _mailNotSentGUI;
    Ref<Label> _textInfo;
    Ref<InputField> _inputName, _inputPhone, _inputEmail, _inputNote;
    Ref<Button> _buttonSend;
    /// The configurator's buttons, locked while the panel is open.
    std::vector<Ref<Selectable>> stateButtons;
    std::vector<int> manuallyDisabledButtons;

    /// The maker's relay script.
    QString mailRelayUrl;

    LocalizedText nameRequired, phoneRequired;
    LocalizedText nameForm, phoneForm, formEmail, formConfiguration, formSingleGrave, formDoubleGrave, formUrnGrave,
        formGrave, formMemorial, formNoMemorial, formMemorialMat, formMemorialMat2, formCoverMat, formSecondaryMat,
        formBaseMat, formPavingMat, formAddLeft, formAddRight, formAddCenter, formNote, formAddsMaterial,
        formAddsMaterial2, formTrimMaterial, formPlatformMaterial, formPavingType, formBenchType;

    void Show();
    void ButtonCancel();
    void ButtonSend();
    void ButtonsDisable();
    void ButtonsEnable();
    void SelectedButtonColor();
    void NormalButtonColor();

    QString MailSubject() const;
    QString MailBody() const;
    InquiryRecord Record() const;
    /// The relay's form fields, files aside; no recipient when the company has none at the chosen index.
    std::vector<std::pair<QByteArray, QString>> RelayFields() const;
    QString Recipient() const;

    /// A sequence is running, from Send until the form closes.
    bool IsSending() const { return sending_; }

protected:
    void Start() override;

private:
    Routine StartProcess();
    Routine WaitUntilScreenshotsAreSaved();
    Routine SendMail(QStringList imagePaths);
    Routine HttpPost();
    QStringList CapturedImages() const;
    void ShowBackdrop(bool shown);

    CompanyScriptableObject& Company() const { return _selectedCompany->CurrentCompany(); }
    void AddLettoraBlocks(QString& body) const;
    void AddMaterials(QString& body) const;
    void AddAdds(QString& body) const;
    void AddPaving(QString& body) const;
    QString GraveName() const;
    QString MemorialName() const;

    bool sending_ = false;
};

/// Fills the recipient list from the company's addresses; the chosen one is kept for the whole scene.
class DropdownHandler : public Component {
public:
    CompanyPtr _selectedCompany;
    Ref<Dropdown> m_Dropdown;
    QStringList m_DropOptions;
    static inline int m_SelectedIndex = 0;

    void GetValueFromDropdown(int value);

protected:
    void Awake() override { m_SelectedIndex = 0; }
    void Start() override;
};

/// Shows and hides the inquiry panel's object.
class Temporary_UI : public Component {
public:
    Ref<Object> MailSender;

    void ActivateMailsender() {
        if (MailSender) MailSender->SetActive(true);
    }
    void DeactivateMailsender() {
        if (MailSender) MailSender->SetActive(false);
    }
};

}  // namespace velmora
