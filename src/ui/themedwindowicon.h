#pragma once

class QWidget;
class Theme;

// Gives the window the program icon drawn for the theme.
void applyThemedWindowIcon(QWidget *window, const Theme &theme);
