// A state file that reaches for the toolkit.
#include <QWidget>
