#pragma once

#include <QQuickItem>
#include <QVariant>

namespace corvane {

// An item that takes input-method input, passes committed text on and asks the input
// method not to predict.
class InputMethodEventManager : public QQuickItem
{
    Q_OBJECT

public:
    explicit InputMethodEventManager(QQuickItem *parent = nullptr);

    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;

Q_SIGNALS:
    void commitedText(QString text);

protected:
    void inputMethodEvent(QInputMethodEvent *event) override;
};

} // namespace corvane
