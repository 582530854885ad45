#pragma once
// The tablets' password is kept scrambled in the settings file so that it cannot be read
// over someone's shoulder or from a copied file. This is not encryption: the program must
// recover the value to compare it with the tablets' frames.
#include <QString>

QString masquerSecret(const QString &clair);
// Reverses masquerSecret(); a value without the scrambled marker is an older file's
// password in clear and is returned unchanged.
QString demasquerSecret(const QString &stocke);
