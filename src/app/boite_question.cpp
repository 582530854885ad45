#include "boite_question.h"

#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace BoiteQuestion {
namespace {
QQueue<Reponse> &reponsesPreparees()
{
    static QQueue<Reponse> file;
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
    boite.setDefaultButton(QMessageBox::No);
    return boite.exec() == QMessageBox::Yes ? Reponse::Oui : Reponse::Non;
}

void avertir(QWidget *parent, const QString &texte, const QString &titre)
{
    textesPoses().append(texte);
    if (!reponsesPreparees().isEmpty()) {
        reponsesPreparees().dequeue();
        return;
    }
    QMessageBox boite(QMessageBox::Warning, titre, texte, QMessageBox::Ok, parent);
    boite.exec();
}

void repondreDavance(Reponse reponse) { reponsesPreparees().enqueue(reponse); }

QStringList historique()
{
    QStringList textes;
    textes.swap(textesPoses());
    return textes;
}

void reinitialiser()
{
    reponsesPreparees().clear();
    textesPoses().clear();
}

}  // namespace BoiteQuestion
