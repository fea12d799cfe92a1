#pragma once

#include "xmpp/iq/common/IqXml.h"

#include <QDomElement>
#include <QString>
#include <QVector>
#include <QXmlStreamWriter>

namespace xmpp::iq {

// One attribute of an element bound to the data member of Object (or of a class derived
// from it) that it is read into, written from and compared by. A missing attribute reads
// as empty text, false or 0 (with IfPresent the member keeps its value instead); text is
// written only when not empty, flags and numbers always. A class builds its table once,
// so names are made once, not on every read or write.
template<typename Object>
class AttributeField
{
public:
    enum Read { Always, IfPresent };
    using Table = QVector<AttributeField>;

    template<typename Owner>
    AttributeField(const char *name, QString Owner::*text, Read read = Always)
        : AttributeField(name, Text, read)
    {
        m_member.text = static_cast<QString Object::*>(text);
    }
    template<typename Owner>
    AttributeField(const char *name, bool Owner::*flag)
        : AttributeField(name, Flag, Always)
    {
        m_member.flag = static_cast<bool Object::*>(flag);
    }
    template<typename Owner>
    AttributeField(const char *name, int Owner::*number, Read read = Always)
        : AttributeField(name, Int, read)
    {
        m_member.number = static_cast<int Object::*>(number);
    }
    template<typename Owner>
    AttributeField(const char *name, unsigned int Owner::*number)
        : AttributeField(name, UInt, Always)
    {
        m_member.unsignedNumber = static_cast<unsigned int Object::*>(number);
    }
    // An attribute always written with this value and never read.
    static AttributeField fixed(const char *name, bool value)
    {
        AttributeField field(name, FixedFlag, Always);
        field.m_fixedValue = value;
        return field;
    }

    void read(const QDomElement &element, Object &object) const
    {
        if (m_read == IfPresent && !element.hasAttribute(m_name))
            return;
        const QString text = element.attribute(m_name);
        switch (m_kind) {
        case Text:
            object.*m_member.text = text;
            break;
        case Flag:
            object.*m_member.flag = readBool(text);
            break;
        case Int:
            object.*m_member.number = readInt32(text);
            break;
        case UInt:
            object.*m_member.unsignedNumber = readUInt32(text);
            break;
        case FixedFlag:
            break;
        }
    }

    void write(QXmlStreamWriter *writer, const Object &object) const
    {
        switch (m_kind) {
        case Text:
            writeTextAttribute(writer, m_name, object.*m_member.text);
            break;
        case Flag:
            writeBoolAttribute(writer, m_name, object.*m_member.flag);
            break;
        case Int:
            writeIntAttribute(writer, m_name, object.*m_member.number);
            break;
        case UInt:
            writeUIntAttribute(writer, m_name, object.*m_member.unsignedNumber);
            break;
        case FixedFlag:
            writeBoolAttribute(writer, m_name, m_fixedValue);
            break;
        }
    }

    bool sameValue(const Object &object, const Object &other) const
    {
        switch (m_kind) {
        case Text:
            return object.*m_member.text == other.*m_member.text;
        case Flag:
            return object.*m_member.flag == other.*m_member.flag;
        case Int:
            return object.*m_member.number == other.*m_member.number;
        case UInt:
            return object.*m_member.unsignedNumber == other.*m_member.unsignedNumber;
        case FixedFlag:
            return true;
        }
        return false;
    }

    static void readAll(const QDomElement &element, const Table &table, Object &object)
    {
        for (const AttributeField &field : table)
            field.read(element, object);
    }
    static void writeAll(QXmlStreamWriter *writer, const Table &table, const Object &object)
    {
        for (const AttributeField &field : table)
            field.write(writer, object);
    }
    static bool sameAll(const Table &table, const Object &object, const Object &other)
    {
        for (const AttributeField &field : table) {
            if (!field.sameValue(object, other))
                return false;
        }
        return true;
    }

private:
    enum Kind { Text, Flag, Int, UInt, FixedFlag };
    union Member {
        QString Object::*text;
        bool Object::*flag;
        int Object::*number;
        unsigned int Object::*unsignedNumber;
    };

    AttributeField(const char *name, Kind kind, Read read)
        : m_name(QString::fromLatin1(name))
        , m_kind(kind)
        , m_read(read)
    {
    }

    QString m_name;
    Kind m_kind;
    Read m_read;
    Member m_member{};
    bool m_fixedValue = false;
};

} // namespace xmpp::iq
