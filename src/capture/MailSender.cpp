/*
 * Runs the inquiry form, from opening it to sending the customer's configuration by mail and, if
 * the company has an endpoint, as a JSON record. ButtonSend checks the required inputs, starts the
 * screenshots and then StartProcess, which waits for the pictures, sends the mail and starts the
 * post. The texts are built from the form's inputs, the company's lists and the static selections
 * of Builder, StaticMethods and LettoraCache. The recipient is an index that DropdownHandler
 * stores in a static, which MailSender reads when it sends.
 */
#include "capture/MailSender.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "builder/PartHandler.h"
#include "common/EmailFormatter.h"
#include "common/StaticMethods.h"
#include "inscription/state/LettoraCache.h"
#include "platform/Lists.h"
#include "platform/Log.h"
#include "platform/assets/Font.h"
#include "platform/device/Device.h"
#include "platform/locale/Localization.h"
#include "platform/net/Http.h"
#include "platform/scene/Runtime.h"

namespace velmora {
namespace {

constexpr char NL = '\n';

// Gives an empty string both when there is no entry at the index and when the entry itself is
// null. The mail text leaves out lines with an empty name, while the JSON record keeps the empty
// string.
template <class List>
QString NameAt(const List& list, int index) {
    const auto* entry = EntryAt(list, index);
    return entry && *entry ? (*entry)->Name : QString();
}

// The key is its own fallback, so a pin without a translation is titled with its id.
QString Pinned(const QString& table, const QString& key) { return Localization::LookupOr(table, key, key); }

QByteArray UrlEncoded(const std::vector<std::pair<QByteArray, QString>>& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs << QUrl::toPercentEncoding(name) + "=" + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

}  // namespace

QString LocalizedText::Get() const { return Localization::Lookup(table, key); }

void MailSender::Start() {
    // A complaint about a missing name or phone goes once the customer types; Send checks again.
    for (InputField* input : {_inputName.Get(), _inputPhone.Get()})
        if (input)
            input->onValueChanged.Subscribe(*this, [this](const QString&) {
                // While a send is running the text is left alone, even if the customer goes on
                // typing.
                if (_textInfo && !sending_) _textInfo->SetText({});
            });
    // The search takes in inactive objects, so the hints are found even if they are switched off
    // at this moment. Without them the pointer stays null, and each use tests for that.
    if (Object* object = Runtime::Get().ActiveScene().Root().Find(
            Search::IncludeInactive, [](const Object& o) { return o.name == "HintManager"; })) {
        hintManagerScript = object->Get<HintManager>();
    } else {
        hintManagerScript = nullptr;
    }
}

void MailSender::ShowBackdrop(bool shown) {
    if (Image* backdrop = _mailSender ? _mailSender->Get<Image>() : nullptr) backdrop->SetEnabled(shown);
}

void MailSender::Show() {
    if (_textInfo) _textInfo->SetText({});
    if (_mailSenderGUI) _mailSenderGUI->SetActive(true);
    ShowBackdrop(true);
    ButtonsDisable();
    SelectedButtonColor();
    // The hints' markers would lie over the form.
    if (hintManagerScript) hintManagerScript->SetHintsDisabled();
}

void MailSender::ButtonCancel() {
    if (_mailSenderGUI) _mailSenderGUI->SetActive(false);
    ButtonsEnable();
    NormalButtonColor();
    ShowBackdrop(false);
    if (hintManagerScript) hintManagerScript->SetHintsEnabled();
}

// Remembers which buttons were already off, so that ButtonsEnable does not switch them on. With
// three buttons of which the second is off, the list holds 1 and only 0 and 2 come back. Two calls
// without ButtonsEnable between them would record every button as off, and none would return. The
// list holds positions, so stateButtons must keep its order in the meantime.
void MailSender::ButtonsDisable() {
    manuallyDisabledButtons.clear();
    for (int i = 0; i < Count(stateButtons); ++i) {
        if (!stateButtons[i]) continue;
        if (!stateButtons[i]->IsInteractable()) manuallyDisabledButtons.push_back(i);
        stateButtons[i]->SetInteractable(false);
    }
}

void MailSender::ButtonsEnable() {
    for (int i = 0; i < Count(stateButtons); ++i) {
        if (stateButtons[i] && std::ranges::find(manuallyDisabledButtons, i) == manuallyDisabledButtons.end())
            stateButtons[i]->SetInteractable(true);
    }
}

void MailSender::SelectedButtonColor() {
    for (Object* object : Runtime::Get().ActiveScene().Root().FindAllByTag("Selected", Search::IncludeInactive)) {
        const Button* button = object->Get<Button>();
        Image* image = object->Get<Image>();
        if (button && image && button->IsInteractable()) image->SetColor(Company().ColorMain);
    }
}

void MailSender::NormalButtonColor() {
    for (Object* object : Runtime::Get().ActiveScene().Root().FindAllByTag("Selected", Search::IncludeInactive)) {
        Image* image = object->Get<Image>();
        // Unlike SelectedButtonColor this does not ask whether the button is interactable, so no
        // tagged button keeps the highlight because it was switched off in between.
        if (object->Get<Button>() && image) image->SetColor(Company().ColorNormal);
    }
}

void MailSender::ButtonSend() {
    // The flag is held by StartProcess until the result has been shown and the panels are closed,
    // so a second press during that time does nothing.
    if (sending_) return;
    const CompanyScriptableObject& company = Company();
    if (company.nameRequired) {
        if (_textInfo) _textInfo->SetText({});
        // Trimming makes an input of spaces count as empty. The name is checked before the phone,
        // so if both are missing only the name's message appears.
        if (!_inputName || _inputName->Text().trimmed().isEmpty()) {
            if (_textInfo) _textInfo->SetText(nameRequired.Get());
            return;
        }
    }
    if (company.phoneRequired && (!_inputPhone || _inputPhone->Text().trimmed().isEmpty())) {
        if (_textInfo) _textInfo->SetText(phoneRequired.Get());
        return;
    }
    if (_buttonSend) _buttonSend->SetInteractable(false);
    // The capture is started before the routine that waits for it. The rest of the interface is
    // released right away, while the send button stays off until SendMail ends.
    if (screenshotCapturer) screenshotCapturer->CaptureScreenshots();
    StartRoutine(StartProcess());
    ButtonsEnable();
    NormalButtonColor();
    if (hintManagerScript) hintManagerScript->SetHintsEnabled();
}

Routine MailSender::StartProcess() {
    // Keeps sending_ set across all the waits below and clears it when the routine ends, on
    // whichever path.
    BusyScope busy(sending_);
    co_await WaitUntilScreenshotsAreSaved();
    Log::Info("Screenshots are ready! Now sending email...");
    co_await SendMail(CapturedImages());
    // Runs after the mail whatever became of it, but not without a recipient. It is started rather
    // than awaited, so sending_ does not stay set for the post.
    if (!Company().HttpPostUrl.isEmpty() && !Recipient().isEmpty()) StartRoutine(HttpPost());
}

Routine MailSender::WaitUntilScreenshotsAreSaved() {
    float elapsed = 0;
    // Without a capturer, or if the capture never reports completion, the loop ends at the timeout
    // and the mail goes out with whatever pictures the folder holds.
    while (!(screenshotCapturer && screenshotCapturer->isCaptureComplete) && elapsed < kCaptureTimeout) {
        co_await NextFrame();
        elapsed += Runtime::Get().clock.deltaTime;
    }
    co_await Seconds(kAfterCapture);
}

QStringList MailSender::CapturedImages() const {
    QStringList paths;
    QDirIterator files(Device::DataFolder() + "/" + ScreenshotCapturer::kFolderName, {"*.jpg"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) paths << files.next();
    // The directory iterator promises no order, so sorting gives the attachments a steady one. It
    // compares text: "view10.jpg" comes before "view2.jpg".
    paths.sort();
    return paths;
}

QString MailSender::Recipient() const {
    const QStringList& addresses = Company().Email;
    const int index = DropdownHandler::m_SelectedIndex;
    // An index outside the company's list gives an empty string, which SendMail reports as a
    // failure and StartProcess takes as a reason to skip the post.
    return index >= 0 && index < addresses.size() ? addresses[index].trimmed() : QString();
}

std::vector<std::pair<QByteArray, QString>> MailSender::RelayFields() const {
    const CompanyScriptableObject& company = Company();
    std::vector<std::pair<QByteArray, QString>> fields;
    // The typed name and address and the subject pass through HeaderValue, the body does not. The
    // sender's address and the hidden address are left out when empty instead of being sent as
    // blank fields.
    fields.emplace_back("senderName", MailText::HeaderValue(_inputName ? _inputName->Text() : QString()));
    const QString email = MailText::HeaderValue(_inputEmail ? _inputEmail->Text() : QString());
    if (!email.isEmpty()) fields.emplace_back("senderEmail", email);
    fields.emplace_back("recipientEmail", Recipient());
    if (!company.HiddenEmail.isEmpty()) fields.emplace_back("hiddenEmail", company.HiddenEmail);
    fields.emplace_back("emailSubject", MailText::HeaderValue(MailSubject()));
    fields.emplace_back("bodyOfEmail", MailBody());
    return fields;
}

Routine MailSender::SendMail(QStringList imagePaths) {
    HttpRequest request{.method = "POST", .url = QUrl(mailRelayUrl)};
    const auto fields = RelayFields();
    bool failed = false;
    QString answer;
    if (Recipient().isEmpty()) {
        Log::Error("The company has no recipient address at index " + ToText(DropdownHandler::m_SelectedIndex) +
                   "; nothing is sent.");
        // Takes the same way out as a failed request, so the customer sees the panel for unsent
        // mail and the form still closes.
        failed = true;
    } else {
        for (const auto& [name, value] : fields) request.form.push_back({name, value.toUtf8(), {}, {}});
        for (const QString& path : imagePaths) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                Log::Error("File not found: " + path);
                // An unreadable picture is skipped; the mail goes out with the others.
                continue;
            }
            const QByteArray bytes = file.readAll();
            Log::Info(QString("Adding attachment: %1 (Size: %2 bytes)").arg(path).arg(bytes.size()));
            request.form.push_back({"attachments[]", bytes, "image/jpeg", QFileInfo(path).fileName()});
        }
        // Equal sizes mean that no picture was added, even if paths were given. The fields then
        // travel as a URL-encoded body, and the form is emptied so that they are not in the
        // request twice.
        if (imagePaths.isEmpty() || request.form.size() == fields.size()) {
            request.form.clear();
            request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
            request.body = UrlEncoded(fields);
        }
        Log::Info("Sending email request...");
        const HttpResponse response = co_await Http::Send(std::move(request));
        answer = QString::fromUtf8(response.body);
        // A status of 0 stands for a request that got no HTTP answer. Any other status leaves the
        // verdict to the text of the answer.
        failed = response.status == 0;
        if (failed) Log::Error(response.error);
        // An HTTP error whose page lacks the word "error" gets it here, because RelayOutcomeOf is
        // given only the failure flag and the text, not the status.
        if (!failed && response.status >= 400 && !answer.contains("error")) answer = "error: " + response.error;
    }
    switch (MailText::RelayOutcomeOf(failed, answer)) {
        case MailText::RelayOutcome::NotSent:
            // If the request itself failed, the reason has already been logged above.
            if (!failed) Log::Error(answer);
            if (_mailNotSentGUI) _mailNotSentGUI->SetActive(true);
            break;
        case MailText::RelayOutcome::Sent:
            Log::Info(answer);
            if (_mailSentGUI) _mailSentGUI->SetActive(true);
            break;
        // Shows no result panel, yet the wait and the clean-up below still take place.
        case MailText::RelayOutcome::Unknown: break;
    }
    co_await Seconds(kResultShown);
    for (const Ref<Object>& panel : {_mailSenderGUI, _mailSentGUI, _mailNotSentGUI}) {
        if (panel) panel->SetActive(false);
    }
    if (_buttonSend) _buttonSend->SetInteractable(true);
    ShowBackdrop(false);
    // Cleared for the next inquiry: left set, it would let WaitUntilScreenshotsAreSaved pass
    // before the new pictures are done.
    if (screenshotCapturer) screenshotCapturer->isCaptureComplete = false;
}

// Posts the record and writes the outcome to the log only; the customer is shown nothing of it.
Routine MailSender::HttpPost() {
    const CompanyScriptableObject& company = Company();
    const QByteArray json = QByteArray::fromStdString(ToJson(Record()).dump(4));
    Log::Info("Inquiry record for " + company.HttpPostUrl + ":\n" + QString::fromUtf8(json));
    HttpRequest request{.method = "POST", .url = QUrl(company.HttpPostUrl), .body = json};
    request.headers.emplace_back("Content-Type", "application/json");
    request.headers.emplace_back("Authorization", company.HttpPostAuthorization.toUtf8());
    const HttpResponse response = co_await Http::Send(std::move(request));
    if (response.status == 0) co_return Log::Error(response.error);
    const QString answer = QString::fromUtf8(response.body);
    // "error" is tested first, so an answer that holds both words is logged as an error.
    if (answer.contains("error")) {
        Log::Error(answer);
    } else if (answer.contains("done")) {
        Log::Info("✅ " + answer);
    } else {
        Log::Info(answer);
    }
}

QString MailSender::MailSubject() const { return Localization::Lookup(MailBodyTable, Company().EmailSubject); }

// The grave type picks the list and GraveType2 the entry in it. MailBody drops the line if the
// result is empty, Record stores it as it is.
QString MailSender::GraveName() const {
    return EmailFormatter::Clean(NameAt(Company().Graves(Builder::GraveType), Builder::GraveType2()));
}

QString MailSender::MemorialName() const {
    const bool alternative = ConfiguratorManager::hasAlternative;
    return EmailFormatter::Clean(
        NameAt(Company().MemorialsFor(Builder::MemorialType, alternative), Builder::MemorialType2));
}

// Puts the mail together from top to bottom: the company's introduction, the contact data, the
// configuration and at last the note. The Add methods append to the same string, so their order
// here is the order in the mail.
QString MailSender::MailBody() const {
    const auto field = [](const Ref<InputField>& input) { return input ? input->Text() : QString(); };
    QString body = MailText::ExpandLineBreaks(Localization::Lookup(MailBodyTable, Company().EmailBody));
    body += QString(NL) + NL;
    body += nameForm.Get() + field(_inputName) + NL;
    body += phoneForm.Get() + field(_inputPhone) + NL;
    body += formEmail.Get() + field(_inputEmail) + NL;
    body += NL + formConfiguration.Get() + NL + MailText::kDivider + NL;

    // The order must match the values of Builder::GraveType: 0 single, 1 double, 2 urn. A value
    // without an entry adds no line.
    const std::array kinds{&formSingleGrave, &formDoubleGrave, &formUrnGrave};
    if (const auto* kind = EntryAt(kinds, Builder::GraveType)) body += (*kind)->Get() + NL;
    if (const QString grave = GraveName(); !grave.isEmpty()) body += formGrave.Get() + grave + NL;
    // Three cases follow: a shown memorial with a name gets its line, a hidden or absent one gets
    // the line for no memorial, and a shown one without a name adds nothing.
    const bool memorialShown = _builder && _builder->isMemorialInScene && StaticMethods::memorialActiveOnStart;
    const QString memorial = MemorialName();
    if (memorialShown && !memorial.isEmpty()) {
        body += formMemorial.Get() + memorial + NL;
    } else if (!memorialShown) {
        body += formNoMemorial.Get() + NL;
    }
    if (Company().allowLettora) AddLettoraBlocks(body);
    AddMaterials(body);
    AddAdds(body);
    AddPaving(body);
    body += MailText::kDivider + NL + formNote.Get() + field(_inputNote) + NL;
    return body;
}

namespace {

QString LettoraText(const QString& key) { return Localization::Lookup("Lettora", key); }

// Empty if the pin has no material entry or the entry has no key; the callers then leave out the
// whole line.
QString LettoraMaterialName(const CompanyLettoraDescriptionSO& catalog, const QString& pinId) {
    const auto* material = EntryAt(catalog.LettoraMaterials, LettoraCache::GetLettoraMaterialIndex(pinId));
    return material && !material->localizationKey.isEmpty() ? LettoraText(material->localizationKey) : QString();
}

QString PhotoFrameMaterialName(const CompanyLettoraDescriptionSO& catalog,
                               const CompanyLettoraDescriptionSO::PhotoFrameDescription& frame) {
    // A frame with a fixed material ignores the customer's choice. Otherwise the chosen material's
    // translation is used, or its cleaned field name if it has no key.
    if (!frame.fixedMaterialLocalizationKey.trimmed().isEmpty()) return LettoraText(frame.fixedMaterialLocalizationKey);
    const auto* material = EntryAt(catalog.AddMaterials, LettoraCache::memorialAddMaterialType);
    if (!material) return {};
    return material->localizationKey.trimmed().isEmpty() ? EmailFormatter::Clean(material->fieldName)
                                                         : LettoraText(material->localizationKey);
}

// Prefers the name that the catalogue gives to the font asset and falls back to the font's own
// family name. Without a font and a matching entry the result is empty.
QString FontName(const CompanyLettoraDescriptionSO& catalog, const FontPtr& font) {
    for (const auto& entry : catalog.LettoraFonts) {
        if (entry.fontAsset == font) return entry.fontName;
    }
    return font ? font->Family() : QString();
}

/// The slot 0 to 2 of an id that ends in one of those digits.
std::optional<int> SlotOf(const QString& id) {
    if (id.isEmpty()) return {};
    // Only the last character is read: "photoframe1" gives slot 1, "ornament7" gives none.
    const int digit = id.back().unicode() - '0';
    return digit >= 0 && digit <= 2 ? std::optional(digit) : std::nullopt;
}

}  // namespace

// Writes one section for each block, closed by a divider even if the block added no text. A saved
// font marks an engraving and is tested first, before the id's prefix; the other blocks are told
// apart by "photoframe" or "ornament" at the start of the id. Without a catalogue just the opening
// divider is written.
void MailSender::AddLettoraBlocks(QString& body) const {
    body += MailText::kDivider + NL;
    const auto& catalog = _selectedCompany->CurrentLettoraDescription();
    if (!catalog) return;
    const QString colour = Localization::Lookup(MailBodyTable, "Mail_EngravingColor");
    for (const auto& block : MailText::OrderedBlocks(catalog->LettoraBlocks())) {
        const QString& id = block->blockId;
        const QString title = Pinned("Pins", id);
        if (block->savedFont) {
            body += title + ": " + FontName(*catalog, block->savedFont) + NL;
            if (const QString material = LettoraMaterialName(*catalog, id); !material.trimmed().isEmpty())
                body += colour + material + NL;
            body += NL;
            if (const QString text = MailText::BuildEngravingText(*block); !text.trimmed().isEmpty())
                body += text + NL + NL;
            body += Localization::Lookup(MailBodyTable, "Mail_CharacterCount") +
                    QString::number(block->engravingCharacterCount) + NL;
        } else if (const auto slot = SlotOf(id); slot && id.startsWith("photoframe")) {
            // The slot picks the cached frame choice, and the size step below is read from the
            // same slot: "photoframe2" uses element 2 of both arrays.
            const auto* frame = EntryAt(catalog->PhotoFrames, LettoraCache::actualPhotoframeIndex[*slot]);
            if (frame) {
                body += title + ": " + EmailFormatter::Clean(frame->fieldName);
                if (const auto* step = EntryAt(frame->sizeSteps, LettoraCache::actualPhotoframeStepIndex[*slot]))
                    body += ": " + step->label;
                body += NL;
                if (const QString material = PhotoFrameMaterialName(*catalog, *frame); !material.trimmed().isEmpty())
                    body += Localization::Lookup(MailBodyTable, "Mail_PhotoFrameMaterial") + material + NL;
            }
        } else if (id.startsWith("ornament")) {
            // The slot from the previous condition is still in scope and may be empty here. Then
            // no ornament is named, but the material is still looked up by the full id.
            const auto* ornament =
                slot ? EntryAt(catalog->LettoraOrnaments, LettoraCache::actualOrnamentIndex[*slot]) : nullptr;
            if (ornament) body += title + ": " + EmailFormatter::Clean(ornament->fieldName) + NL;
            if (const QString material = LettoraMaterialName(*catalog, id); !material.trimmed().isEmpty())
                body += colour + material + NL;
        }
        body += MailText::kDivider + NL;
    }
}

void MailSender::AddMaterials(QString& body) const {
    if (!_builder) return;
    const Builder& builder = *_builder;
    // False only when a memorial is in the scene but switched off, so that its materials are not
    // listed for a part the customer does not see.
    const bool memorialCounts = StaticMethods::memorialActiveOnStart || !builder.isMemorialInScene;
    const bool realAdd = builder.HasRealAdd();
    using L = MaterialLayer;
    const auto counted = [&](L layer) { return builder.materialCounts[layer] > 0; };
    // Each row holds a label, a layer and the condition for showing it; the order of the rows is
    // the order in the mail. Most layers must be counted in the builder, whereas trim and paving
    // depend on a selected type other than 0. The add layers also need a real add.
    const std::array<std::tuple<const LocalizedText*, L, bool>, 10> lines{{
        {&formCoverMat, L::Main, counted(L::Main)},
        {&formSecondaryMat, L::Secondary, counted(L::Secondary)},
        {&formMemorialMat, L::Tertiary, counted(L::Tertiary) && memorialCounts},
        {&formMemorialMat2, L::Tertiary2, counted(L::Tertiary2) && memorialCounts},
        {&formPlatformMaterial, L::Octonary, counted(L::Octonary)},
        {&formBaseMat, L::Quaternary, counted(L::Quaternary)},
        {&formTrimMaterial, L::Senary, Builder::MaterialSenaryType != 0},
        {&formPavingMat, L::Quinary, Builder::MaterialQuinaryType != 0},
        {&formAddsMaterial, L::Septenary, counted(L::Septenary) && realAdd},
        {&formAddsMaterial2, L::Septenary2, counted(L::Septenary2) && realAdd},
    }};
    for (const auto& [label, layer, shown] : lines) {
        const QString name = NameAt(Company().Materials(layer), Builder::materialTypes[layer]);
        // A row that may be shown is still dropped if the selection has no name in the company's
        // list.
        if (shown && !name.isEmpty()) body += label->Get() + name + NL;
    }
}

void MailSender::AddAdds(QString& body) const {
    if (!_builder || !Company().addsEnable || !_builder->HasRealAdd() || !_builder->addsAvailable) return;
    const auto line = [&](const LocalizedText& label, AddSlot slot, int index) {
        if (const QString name = NameAt(Company().Adds(slot), index); !name.isEmpty()) body += label.Get() + name + NL;
    };
    line(formAddLeft, AddSlot::Left, Builder::AddLeftType);
    line(formAddRight, AddSlot::Right, Builder::AddRightType);
    // The centre has conditions of its own: a real add in that slot and a company list that is not
    // empty.
    if (_builder->realAdd[AddSlot::Center] && !Company().AddsCenter().empty())
        line(formAddCenter, AddSlot::Center, Builder::AddCenterType);
}

void MailSender::AddPaving(QString& body) const {
    if (!Company().PavingTypeSelection) return;
    const PartHandlerExtended* handler = _builder ? _builder->_partHandlerExtended.Get() : nullptr;
    const auto& paving = _selectedCompany->CurrentPavingDescription();
    // List 0 is the fallback for a missing handler or an index outside 1 to 6: an index of 4 reads
    // list 4, an index of 7 reads list 0. The description therefore needs lists 0 to 6.
    const int list = handler && handler->pavingIndex >= 1 && handler->pavingIndex <= 6 ? handler->pavingIndex : 0;
    if (const auto* entry = EntryAt(paving.pavings[list], StaticMethods::PavingType2))
        body += formPavingType.Get() + entry->Name + NL;
    if (handler && handler->benchInScene) {
        if (const auto* bench = EntryAt(paving.Bench, StaticMethods::BenchType))
            body += formBenchType.Get() + bench->Name + NL;
    }
}

// Collects the same form inputs and selections as MailBody, but without its conditions: a part
// that the mail leaves out as hidden is still named here.
InquiryRecord MailSender::Record() const {
    const auto field = [](const Ref<InputField>& input) { return input ? input->Text() : QString(); };
    InquiryRecord record;
    record.contact_form = {field(_inputName), field(_inputPhone), field(_inputEmail), field(_inputNote)};
    record.configuration.grave = GraveName();
    record.configuration.memorial = MemorialName();
    using L = MaterialLayer;
    // The order is the one laid down in InquiryRecord::Configuration. Each layer adds an entry
    // even without a name, since a skipped one would shift all those after it.
    for (L layer :
         {L::Main, L::Secondary, L::Tertiary, L::Quaternary, L::Quinary, L::Senary, L::Septenary, L::Octonary}) {
        record.configuration.materials.push_back(NameAt(Company().Materials(layer), Builder::materialTypes[layer]));
    }
    record.configuration.additions = {NameAt(Company().AddsLeft(), Builder::AddLeftType),
                                      NameAt(Company().AddsRight(), Builder::AddRightType)};
    return record;
}

void DropdownHandler::Start() {
    Log::Info("Selected recipient: " + ToText(m_SelectedIndex));
    // The options are the company's address list in its own order, so the dropdown's value can
    // serve as the index in MailSender::Recipient.
    m_DropOptions = _selectedCompany ? _selectedCompany->CurrentCompany().Email : QStringList();
    // A dropdown that was assigned beforehand wins; otherwise the one on the same object is used.
    if (!m_Dropdown) m_Dropdown = Owner().Get<Dropdown>();
    if (!m_Dropdown) return;
    m_Dropdown->SetOptions({});
    m_Dropdown->SetOptions(m_DropOptions);
}

void DropdownHandler::GetValueFromDropdown(int value) {
    // Stored in a static, so the choice reaches MailSender without a reference between the two
    // components.
    m_SelectedIndex = value;
    Log::Info("Selected recipient: " + ToText(m_SelectedIndex));
}

}  // namespace velmora
