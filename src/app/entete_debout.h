#pragma once
// A table's column header that can stand its titles up, read from the bottom up, so that a
// column of a few digits need not be as wide as its title's longest word. Each title keeps
// its own lines and its tooltip; only the way it is drawn changes.
#include <QHeaderView>

class EnteteDebout : public QHeaderView {
    Q_OBJECT
public:
    explicit EnteteDebout(QWidget *parent = nullptr);

    // Raised, every section but `resteCouchee` (a column of names, which needs its width
    // anyway) stands up; lowered, the header is an ordinary one.
    void setDebout(bool debout, int resteCouchee = -1);
    bool estLeve() const { return debout_; }
    bool estDebout(int section) const { return debout_ && section != resteCouchee_; }
    // The font of the titles standing up.
    QFont policeDebout() const;
    // The width the section would take lying down, whatever the header's state.
    int largeurCouchee(int section) const;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int section) const override;
    QSize sectionSizeFromContents(int section) const override;

private:
    QStringList lignes(int section) const;
    bool debout_ = false;
    int resteCouchee_ = -1;
};
