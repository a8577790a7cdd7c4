// Keeps a saved password out of the settings file in clear: AES-256-GCM under
// a random key held in a 0600 file of the user's data folder.
#pragma once

#include <QString>

class PasswordVault {
public:
    // `keyFile` is made (random key, mode 0600) on the first seal.
    explicit PasswordVault(QString keyFile);

    // Text that marks a sealed value in the file.
    static bool isSealed(const QString& stored);

    // The sealed form of `clear`; empty when no key could be had.
    QString seal(const QString& clear) const;
    // The clear text of a sealed value; a value that is not sealed is returned
    // as it stands (an older file); a broken or foreign one gives "".
    QString open(const QString& stored) const;

private:
    bool loadKey(unsigned char key[32], bool create) const;
    QString m_keyFile;
};
