#include "platform/locale/Localization.h"

#include <map>

#include <QCoreApplication>
#include <QTranslator>

namespace velmora {
namespace {

const QString kFallbackLocale = "en";
QString selected = kFallbackLocale;

QTranslator& TablesOf(const QString& code) {
    static std::map<QString, QTranslator> translators;
    const auto [entry, isNew] = translators.try_emplace(code);
    if (isNew && !entry->second.load(":/translations/" + code + ".qm"))
        Log::Error("No string tables for " + code + ".");
    return entry->second;
}

}  // namespace

bool Localization::SelectLocale(const QString& code) {
    if (!kLocales.contains(code)) return false;
    for (const QString& old : {selected, kFallbackLocale}) QCoreApplication::removeTranslator(&TablesOf(old));
    selected = code;
    // Qt asks the translator installed last first.
    QCoreApplication::installTranslator(&TablesOf(kFallbackLocale));
    if (code != kFallbackLocale) QCoreApplication::installTranslator(&TablesOf(code));
    localeChanged();
    return true;
}

QString Localization::SelectedLocale() { return selected; }

QString Localization::Lookup(const QString& table, const QString& key) {
    const QString text = TablesOf(selected).translate(table.toUtf8(), key.toUtf8());
    return text.isEmpty() ? TablesOf(kFallbackLocale).translate(table.toUtf8(), key.toUtf8()) : text;
}

QString Localization::LookupOr(const QString& table, const QString& key, const QString& fallback) {
    const QString text = key.trimmed().isEmpty() ? QString() : Lookup(table, key);
    return text.trimmed().isEmpty() ? fallback : text;
}

}  // namespace velmora
