/*
 * Wraps the program's question, warning and file dialogs so that answers queued in advance replace
 * them, and records each call's text or title in a history. demander and avertir draw on one queue
 * of prepared answers, and the two file choosers draw on a queue of paths. When a queue is empty,
 * the real Qt dialog runs instead.
 */
#include "boite_question.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace BoiteQuestion {
namespace {
// Function-local statics are built on first use and shared by every call.
QQueue<Reponse> &reponsesPreparees()
{
    static QQueue<Reponse> file;
    return file;
}

QQueue<QString> &fichiersPrepares()
{
    static QQueue<QString> file;
    return file;
}

QStringList &textesPoses()
{
    static QStringList textes;
    return textes;
}
}  // namespace

Reponse demander(QWidget *parent, const QString &texte)
{
    textesPoses().append(texte);
    if (!reponsesPreparees().isEmpty())
        return reponsesPreparees().dequeue();
    QMessageBox boite(QMessageBox::Warning, QStringLiteral("Orvik's Cup"), texte,
                      QMessageBox::Yes | QMessageBox::No, parent);
    boite.button(QMessageBox::Yes)->setText(QStringLiteral("Oui"));
    boite.button(QMessageBox::No)->setText(QStringLiteral("Non"));
    // Enter picks No, and any result other than Yes, a closed box included, counts as Non.
    boite.setDefaultButton(QMessageBox::No);
    return boite.exec() == QMessageBox::Yes ? Reponse::Oui : Reponse::Non;
}

void avertir(QWidget *parent, const QString &texte, const QString &titre)
{
    textesPoses().append(texte);
    // A warning uses up one prepared answer whatever its value, so a queue for mixed calls needs
    // one entry per call, in call order.
    if (!reponsesPreparees().isEmpty()) {
        reponsesPreparees().dequeue();
        return;
    }
    QMessageBox boite(QMessageBox::Warning, titre, texte, QMessageBox::Ok, parent);
    boite.exec();
}

QString choisirFichierAEnregistrer(QWidget *parent, const QString &titre, const QString &depart)
{
    textesPoses().append(titre);
    if (!fichiersPrepares().isEmpty())
        return fichiersPrepares().dequeue();
    return QFileDialog::getSaveFileName(parent, titre, depart);
}

QString choisirFichierAOuvrir(QWidget *parent, const QString &titre, const QString &depart)
{
    textesPoses().append(titre);
    if (!fichiersPrepares().isEmpty())
        return fichiersPrepares().dequeue();
    return QFileDialog::getOpenFileName(parent, titre, depart);
}

void repondreFichierDavance(const QString &chemin) { fichiersPrepares().enqueue(chemin); }

void repondreDavance(Reponse reponse) { reponsesPreparees().enqueue(reponse); }

QStringList historique()
{
    QStringList textes;
    // The swap leaves the shared list empty, so each text is returned by one call only.
    textes.swap(textesPoses());
    return textes;
}

void reinitialiser()
{
    reponsesPreparees().clear();
    fichiersPrepares().clear();
    textesPoses().clear();
}

}  // namespace BoiteQuestion
