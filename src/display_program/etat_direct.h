#pragma once
// What the display program shows, kept from the last frames accepted: the series of the current
// event with the running one in detail, or the cup's classification. The window and the live
// page both draw from it; the page receives it as JSON.
#include "lecteur_trames.h"

#include <QByteArray>
#include <QString>

class EtatDirect {
public:
    enum class Vue { Attente, Series, Coupe };

    // Takes a datagram that was read; one that shows nothing, or did not read whole, changes
    // nothing. Returns whether the state changed.
    bool appliquer(const LecteurTrames::Datagramme &d, qint64 maintenantMs);

    Vue vue() const { return vue_; }
    const LecteurTrames::TrameSeries &series() const { return series_; }
    const LecteurTrames::TrameEpreuve &vol() const { return vol_; }
    const LecteurTrames::TrameCoupe &coupe() const { return coupe_; }
    qint64 recuMs() const { return recuMs_; }
    quint64 numero() const { return numero_; }

    // The running series' competitor of this number in the flight frame, or nullptr.
    const LecteurTrames::CompetiteurVol *enVol(int orvik) const;

    // The page's view of the state, compact JSON on one line (no line break: it travels as one
    // Server-Sent Events data line). Texts stay raw; the page sets them as text, never as markup.
    QByteArray json() const;

    static QString nomEpreuve(int indice);

private:
    Vue vue_ = Vue::Attente;
    LecteurTrames::TrameSeries series_;
    LecteurTrames::TrameEpreuve vol_;
    LecteurTrames::TrameCoupe coupe_;
    qint64 recuMs_ = 0;
    quint64 numero_ = 0;
};
