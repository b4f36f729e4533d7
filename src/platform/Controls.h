// The few control kinds the windows are built from, with the properties the
// program sets on them: background colour, font colour, bold, caption, and a
// mouse-down signal that reports any button.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "core/Colours.h"

namespace trabol {

// A label: opaque (with a background colour) or transparent.  Built without
// a size (w or h negative) it is auto-sized: it fits its text whenever the
// text or the font changes, a right-aligned one keeping its right edge and any
// other growing to the right.  Given a height alone it keeps that height.
//
// It holds and draws its text itself, sized and drawn as a plain-text QLabel
// is, rather than deriving from QLabel: QLabel::setText is not virtual, so a
// text set through a QLabel*, the "text" property or the meta-object system
// would skip the refit.  Here each of those ends in Label::setText.  The text
// is always shown as written, never read as rich text.  To a screen reader it
// is what a QLabel is: static text named by its text.
class Label : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
public:
    Label(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    QString text() const { return text_; }
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Draws a thin dark frame while the label's colour is its window's, so
    // that an opaque label of the window's own colour still shows.
    void setOutlinedOnLikeColour(bool on);
    bool outlined() const;
    void setColor(Colour c);
    Colour color() const { return color_; }
    void setTransparent(bool transparent);
    bool transparent() const { return !autoFillBackground(); }
    void setFontColor(Colour c);
    Colour fontColor() const { return fontColor_; }
    void setBold(bool bold);
    bool bold() const { return font().bold(); }
    void setStrikeOut(bool strike);
    void setFontSpec(const QString& family, int pixelHeight, bool bold = false);
    QString caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }

public slots:
    void setText(const QString& text);

signals:
    void mouseDown(Qt::MouseButton button, QPoint pos);
    void mouseUp(Qt::MouseButton button, QPoint pos);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void FitText();
    void TextChanged();
    int TextFlags() const;
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    // Like QLabel, a label never given a text is sized as one average character.
    bool hasText_ = false;
    mutable QSize hint_;
    mutable bool hintValid_ = false;
    Colour color_ = clBtnFace;
    Colour fontColor_ = clBlack;
    bool autoSize_ = false;
    bool keepsHeight_ = false;
    bool outlineOnLikeColour_ = false;
};

// A shape: a filled rectangle (or circle) with a brush colour.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum Kind { Rectangle, Square, Circle, RoundRect };
    Shape(QWidget* parent, const QString& name, int x, int y, int w, int h, Colour brush = clWhite);
    void setBrushColor(Colour c);
    Colour brushColor() const { return brush_; }
    void setPenColor(Colour c);
    Colour penColor() const { return pen_; }
    void setKind(Kind k);

signals:
    void mouseDown(Qt::MouseButton button, QPoint pos);
    void mouseUp(Qt::MouseButton button, QPoint pos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Colour brush_;
    Colour pen_ = clBlack;
    Kind kind_ = Rectangle;
};

// A panel: a raised frame with a background colour and an optional caption.
class Panel : public QFrame {
    Q_OBJECT
public:
    Panel(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h);
    void setColor(Colour c);
    Colour color() const { return color_; }
    void setCaption(const QString& c);
    QString caption() const;

signals:
    void mouseDown(Qt::MouseButton button, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    Colour color_ = clBtnFace;
    QLabel* caption_;
};

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h);
QRadioButton* MakeRadio(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h);
QLineEdit* MakeEdit(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h);
void SetBackground(QWidget* w, Colour c);
// A static label: transparent, not named by the program.
Label* MakeText(QWidget* parent, const QString& caption, int x, int y, int w = -1, int h = -1);

}  // namespace trabol
