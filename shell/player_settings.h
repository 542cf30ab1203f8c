#pragma once

#include <QString>

// The player's own settings file, $XDG_CONFIG_HOME/tessaro/tessaro.conf (~/.config when that is
// unset or not an absolute path, as the base-directory convention says). Anything may stand under
// that name: it is read only when it is a regular file of at most 64 KiB, and written only when
// it is one or is absent, a link to a regular file included. Whatever else stands there is left
// alone, the defaults hold, and one line on standard error says why.
namespace player_settings {

QString fileName();

// The switch `key` as the file holds it; `fallback` when the file or the key is not there.
bool flag(const QString& key, bool fallback);

// False, said on standard error, when the file may not be written or the write failed.
bool setFlag(const QString& key, bool value);

} // namespace player_settings
