#pragma once
// A delegate that remembers the size of the cells it has measured. Resizing the columns of
// the general classification to their contents measures every cell of every row, and laying
// out the text of each one was most of the cost of a refresh on a large cup; yet the same
// texts come back in many cells and from one refresh to the next. The sizes are those of
// QStyledItemDelegate, which measures each text the first time it appears.
#include <QHash>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

class DelegueTaillesRetenues : public QStyledItemDelegate {
    Q_OBJECT
public:
    // `vue` is watched: a change of its style forgets every size.
    explicit DelegueTaillesRetenues(QWidget *vue);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    // What decides a cell's size besides the view's options.
    struct Cle {
        QString texte;
        qint64 icone;
        int alignement;
        bool affiche;
        bool operator==(const Cle &o) const
        {
            return icone == o.icone && alignement == o.alignement && affiche == o.affiche
                   && texte == o.texte;
        }
        friend uint qHash(const Cle &c, uint graine)
        {
            return qHash(c.texte, graine) ^ uint(c.icone) ^ uint(c.alignement << 1) ^ uint(c.affiche);
        }
    };

    bool memesOptions(const QStyleOptionViewItem &option) const;

    mutable QHash<Cle, QSize> tailles_;
    mutable QStyleOptionViewItem options_;  // those the sizes were measured with
    mutable const QStyle *style_ = nullptr;
};
