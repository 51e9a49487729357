// The base of the glyph editor's transformation tools: a pending matrix in
// glyph units, the tool's mode and the transform flags that
// QZYNOutline::transformSelectedPoints takes. Applying it transforms the
// selected points as one undoable edit under the caption of the mode. The
// matrix is built on the canvas or typed into a transformation form; tool
// and form keep matrix, flags and executability in step.
#pragma once
#include <QTransform>

#include "qzynffcharacterfunction.h"

class QZYNffTransformWidget;

class QZYNffFuncCharTransform : public QZYNffCharacterFunction
{
    Q_OBJECT
public:
    enum Mode { ModeNone = 0, ModeShift = 1, ModeScale = 2, ModeScaleIntelligent = 3, ModeRotate = 4,
                ModeMirror = 5, ModeAffine = 6 };
    // Bits of the transform flags.
    enum Flag { SmoothShift = 0x01, IntelligentScale = 0x02, CurveStemControl = 0x04, TangentialShift = 0x08,
                SectionShift = 0x10 };

    QZYNffFuncCharTransform(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                            QObject *parent = nullptr);
    ~QZYNffFuncCharTransform() override;

    void init() override;

    const QTransform &matrix() const { return m_matrix; }
    Mode mode() const { return m_mode; }
    int transformFlags() const { return m_flags; }
    // The undo caption of a mode (translated).
    static QString modeCaption(int mode);

    void changeTransformFlags(bool set, int bits);
    static QTransform translationMatrix(const QPointF &d);
    static QTransform translationMatrix(double dx, double dy);
    static QTransform translationMatrix(const QPointF &from, const QPointF &to);
    // Scene matrices about the centre of the selection box (the scene origin
    // without a selection of extent).
    QTransform scalingMatrix(double fx, double fy) const;
    QTransform rotationMatrix(double degrees) const;
    // A scene matrix as the equivalent matrix in glyph units (the identity
    // without a character item or a transform that cannot be inverted).
    QTransform sceneToGlyph(const QTransform &m) const;

    void connectTransformWidget(QZYNffTransformWidget *form, bool connect);

    int isExecutable() const override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;

    // Identity to within 1e-12 in each of the six elements.
    static bool isIdentity(const QTransform &m);

signals:
    void matrixChanged(const QTransform &matrix);
    void transformFlagsChanged(int flags);

public slots:
    void transform();
    void transformAndReset();
    void setMatrix(const QTransform &matrix);
    void setTransformFlags(int flags);

protected:
    QTransform m_matrix;
    Mode m_mode = ModeNone;
    int m_flags = 0;
    bool m_resetAfterExecute = true;
};
