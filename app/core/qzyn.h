// Small stateless helpers shared by the whole application: value widths,
// OpenType dates, matrix tests, generated glyph names, name checks, escape
// sequences in sample text, connections, tool tips; icons and mouse-button
// codes.
#pragma once
#include <QIcon>
#include <QPointF>
#include <QPolygon>
#include <QString>
#include <QTransform>
#include <cstdint>

class QObject;
class QAction;
class QGraphicsSceneMouseEvent;
class QWidget;

namespace QZYN {

enum WritingDirection { NoDirection = 0, LeftToRight = 1, RightToLeft = 2, TopToBottom = 3 };
// Mode of scanEscapeSequence: 1 = text with escape sequences, others plain.
enum TextMode { PlainText = 0, EscapedText = 1 };

// Seconds between 1904-01-01 and 1970-01-01.
const uint32_t OTFDateOffset = 2082844800u;

int typeBytes(int type);
int NumBytesToType(int bytes, bool isSigned);
int32_t OTFToLibcTime(int32_t otfTime);
int32_t LibcToOTFTime(int32_t unixTime);

QPointF &movePointToNearestAxis(QPointF &p);
bool isMatrixShiftScale(const QTransform &m, double &xscale, double &yscale, double &xshift, double &yshift);
bool isMatrixShift(const QTransform &m, double &xshift, double &yshift);
bool isMatrixRotate(const QTransform &m, double &angle, double &cx, double &cy);
bool normalizeMatrix(QTransform &m);
bool clockwise(const QPolygon &polygon);

QString &addLine(QString &s, const QString &line);

int name2gid(const QString &name, bool *ok = nullptr);
int name2unicode(const QString &name, bool *ok = nullptr);
uint32_t name2cid(const QString &name, bool *ok = nullptr);
bool checkGlyphName(const QString &name);
int scanEscapeSequence(const QString &text, int &pos, QString &out, TextMode mode);
QString checkZynFileName(const QString &path, const char *extensions);

bool updateConnection(QObject *sender, const char *signal, QObject *receiver, const char *member, bool connect);
void updateActionToolTip(QAction &action);
// Every group box below root (root too) drawn with room for its whole title:
// a style may size the title's rectangle by the text's ink and draw the
// text clipped to it from its advance, cutting the last character ("[1/100
// mm]" lost its bracket).
void keepGroupBoxTitles(QWidget *root);

// The one road of trace lines and library texts under the application: a
// text that begins "[ERROR] ", "[WARNING] " or "[NOTE] " goes to the log
// (QZYNApplication::uWarning, and so the message window), together with the
// pieces that complete its line; any other text is a trace line and goes to
// standard output only, and only while tracing is on (VELMO_TRACE set at
// start, or setTracing), an error text of the library to standard error.
void trace(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void traceText(const char *text, bool errorText = false);
bool tracing();
void setTracing(bool on);
// What a dump function was asked to print: to standard output, always.
void dump(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// A status code with its words as messages show it, "106 (the point
// capacity is too small and may not grow)"; the words come from the table of
// the status's family: rwbStatus the outline buffer's (rwb_status_text),
// ttStatus the sfnt codec's (ttStatusText, the code as a signed 16-bit
// number). Where an operation gives 1 for a failure of its own, oneMeans
// says what it is.
QString statusText(int code, const char *words);
QString rwbStatus(int status, const char *oneMeans = nullptr);
QString ttStatus(int status);
// A status of the glyph store's conversions and font files, which pass on
// both: the sfnt codec's (7000 to 7023, 8000 to 8002) or the outline
// buffer's and file layers'; 20 a glyph its 'CFF ' or 'glyf' table cannot
// hold.
QString storeStatus(int status);

} // namespace QZYN

// An icon from the resources (":/<name>.png") with an optional image for the
// switched-on state (":/<name>_on.png").
class QZYNIcon : public QIcon
{
public:
    explicit QZYNIcon(const char *name);
};

// Mouse-button codes: 1 left, 2 middle, 3 right, plus 3 with Ctrl alone; 0 other.
int qzynKnopf(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
int qzynKnopf(const QGraphicsSceneMouseEvent *event);
Qt::MouseButton qzynMouseButton(int code);
