#pragma once
// Every question and warning the program puts to the operator goes through here, so that a
// test can answer in advance and no dialog ever blocks it.
#include <QString>
#include <QStringList>

class QWidget;

namespace BoiteQuestion {

enum class Reponse { Oui, Non };

// Warning box titled "Orvik's Cup" with "Oui" and "Non", "Non" by default.
Reponse demander(QWidget *parent, const QString &texte);

// Warning box with a single OK button. An empty title leaves the box without one.
void avertir(QWidget *parent, const QString &texte, const QString &titre = QStringLiteral("Orvik's Cup"));

// File dialogs, no filter. An empty result means the operator cancelled.
QString choisirFichierAEnregistrer(QWidget *parent, const QString &titre, const QString &depart);
QString choisirFichierAOuvrir(QWidget *parent, const QString &titre, const QString &depart);

// Queues the answer to the next question; a queued answer also closes the next warning.
void repondreDavance(Reponse reponse);
// Queues the path the next file dialog returns (empty = cancelled).
void repondreFichierDavance(const QString &chemin);
// Texts of the questions and warnings shown or answered since the last call; clears the list.
QStringList historique();
// Forgets queued answers and history.
void reinitialiser();

}  // namespace BoiteQuestion
