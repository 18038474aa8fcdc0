#pragma once

#include <QString>

/// The user's choices, kept between runs. Changes reach the disk with Save, which replaces the file as a whole.
namespace velmora::Preferences {

bool HasKey(const QString& key);
QString GetString(const QString& key, const QString& fallback = {});
int GetInt(const QString& key, int fallback = 0);
/// The fallback also for a value that is no number; a stored value that is not finite is given as it is.
float GetFloat(const QString& key, float fallback = 0);

void SetString(const QString& key, const QString& value);
void SetInt(const QString& key, int value);
void SetFloat(const QString& key, float value);
void DeleteKey(const QString& key);

/// False, with a logged error, when the file cannot be written. The values then last until the app ends.
bool Save();

}  // namespace velmora::Preferences
