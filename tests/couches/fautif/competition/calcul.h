#pragma once
// A core header that reaches a widget class.
#include <QTableView>
#include <QVector>
