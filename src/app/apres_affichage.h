#pragma once
// Runs a piece of work shortly after a window has painted for the first time, so that slow
// set-up the operator does not need at once (the media back end) never delays the first
// picture nor the painting of the rest of the window that follows it.
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

class ApresPremierAffichage : public QObject {
public:
    ApresPremierAffichage(QWidget *fenetre, std::function<void()> travail)
        : QObject(fenetre), travail_(std::move(travail))
    {
        fenetre->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Paint) {
            objet->removeEventFilter(this);
            QTimer::singleShot(200, this, [this] {
                travail_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> travail_;
};
