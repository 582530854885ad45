#pragma once
// Print-outs sent with no dialog (the series classification at the end of a series, the
// direct buttons) run on a thread of their own: making a QPrinter asks the print service for
// its printers, and a print service that accepts the connection but does not answer holds
// the caller for minutes; drawing and handing the job over take time too. The window's thread
// only copies what is printed and later reads how it went.
#include <QObject>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPrinter;
class QThread;

class ImpressionDirecte {
public:
    enum class Resultat { Imprimee, AucuneImprimante, Echec };
    // Draws the whole document on the device; false when nothing was drawn.
    using Dessin = std::function<bool(QPagedPaintDevice &)>;
    // Called on the window's thread with the printer used (set up even when there was none).
    using Retour = std::function<void(Resultat, QPrinter &)>;

    ImpressionDirecte();
    ~ImpressionDirecte();
    ImpressionDirecte(const ImpressionDirecte &) = delete;
    ImpressionDirecte &operator=(const ImpressionDirecte &) = delete;

    // A printer in high resolution on A4 paper, with the orientation and job name given: Qt's
    // default printer, or the PDF file `fichierPdf` when it is set. Jobs run one after the
    // other, in the order given. Returns the job's number, from 1.
    int lancer(const QString &nomDocument, QPageLayout::Orientation orientation, Dessin dessin, Retour retour);

    // Whether job `numero` was given and has not reported yet.
    bool enAttente(int numero) const { return numero > terminees_ && numero <= lancees_; }
    // Jobs given so far.
    int lancees() const { return lancees_; }

    // Direct print-outs go to this PDF file instead of the default printer (no printer on the
    // machine, or a print-out to keep); empty for the printer.
    QString fichierPdf;

private:
    struct Liaison;
    std::shared_ptr<Liaison> liaison_;
    QThread *fil_ = nullptr;
    QObject *ouvrier_ = nullptr;  // lives on fil_
    QObject relais_;              // lives on the window's thread
    int lancees_ = 0;
    int terminees_ = 0;
};
