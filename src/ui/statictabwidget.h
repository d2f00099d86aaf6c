#pragma once

#include <QTabWidget>

// The tab widget of the console, data-analysis and text-editor panels. It adds no behaviour:
// it exists so that the style sheet can select these panels' tabs by class and object name.
class StaticTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit StaticTabWidget(QWidget *parent = nullptr);
};
