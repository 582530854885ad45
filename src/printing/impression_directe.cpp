#include "printing/impression_directe.h"

#include <QMutex>
#include <QPrinter>
#include <QThread>

// The job's thread tells the window only while the window is there to hear it.
struct ImpressionDirecte::Liaison {
    QMutex verrou;
    bool ouverte = true;
};

ImpressionDirecte::ImpressionDirecte() : liaison_(std::make_shared<Liaison>())
{
    fil_ = new QThread;
    fil_->setObjectName(QStringLiteral("impression"));
    ouvrier_ = new QObject;
    ouvrier_->moveToThread(fil_);
    QObject::connect(fil_, &QThread::finished, ouvrier_, &QObject::deleteLater);
    fil_->start();
}

ImpressionDirecte::~ImpressionDirecte()
{
    {
        QMutexLocker verrou(&liaison_->verrou);
        liaison_->ouverte = false;
    }
    fil_->quit();
    // A print service that never answers keeps its thread: it is left to end with the process
    // rather than holding the window's closing.
    if (fil_->wait(3000))
        delete fil_;
}

int ImpressionDirecte::lancer(const QString &nomDocument, QPageLayout::Orientation orientation, Dessin dessin,
                               Retour retour)
{
    ++lancees_;
    const QString fichier = fichierPdf;
    std::shared_ptr<Liaison> liaison = liaison_;
    QObject *relais = &relais_;
    int *terminees = &terminees_;
    QMetaObject::invokeMethod(
        ouvrier_,
        [=]() {
            // Made here: the default printer is looked up when the printer is made.
            auto imprimante = std::make_shared<QPrinter>(QPrinter::HighResolution);
            if (!fichier.isEmpty()) {
                imprimante->setOutputFormat(QPrinter::PdfFormat);
                imprimante->setOutputFileName(fichier);
            }
            imprimante->setPageSize(QPageSize(QPageSize::A4));
            imprimante->setPageOrientation(orientation);
            imprimante->setDocName(nomDocument);
            Resultat resultat = Resultat::Echec;
            // Without a printer Qt falls back to a PDF printer with no file, which draws nothing.
            if (fichier.isEmpty()
                && (imprimante->outputFormat() != QPrinter::NativeFormat || imprimante->printerName().isEmpty()))
                resultat = Resultat::AucuneImprimante;
            else if (dessin(*imprimante))
                resultat = Resultat::Imprimee;
            QMutexLocker verrou(&liaison->verrou);
            if (liaison->ouverte)
                QMetaObject::invokeMethod(
                    relais,
                    [=]() {
                        ++*terminees;
                        retour(resultat, *imprimante);
                    },
                    Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return lancees_;
}
