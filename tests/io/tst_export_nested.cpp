/*
 * Writes small CSV tables out as JSON and XML and compares the resulting files with texts kept in
 * the test. documents_data() supplies one row per case, and documents() runs once for each row,
 * after init() has given it a fresh directory. There the CSV is loaded into a single table model,
 * which is exported four times: JSON and then XML, each with UNIX and then WINDOWS line endings.
 * Both exports of a format go to the same file name, so each result has to be read back before the
 * next export replaces it.
 */
#include "io/conversion.h"
#include "tableexportfixture.h"

#include <QtTest>

// Tables with a record path are written record by record. Each case's documents are the ones
// the exports are known to write, byte for byte, with either line ending: levels of
// containers, records of one or several rows, columns that continue one another, empty and
// "null" cells, text beyond ASCII, columns without a header, and attributes around the records.
class TestExportNested : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before every data row, not just once for the test function, so no row can
    // see a file left by the one before. A failure here skips the row.
    void init()
    {
        // Assigning the new directory destroys the previous QTemporaryDir, which removes its
        // folder from disk.
        tempDir = std::make_unique<QTemporaryDir>();
        QVERIFY(tempDir->isValid());
    }
    void documents_data();
    void documents();

private:
    // Builds a path only and creates nothing. The name is taken as Latin-1, so keep file names
    // plain ASCII.
    QString target(const char *name) const { return tempDir->filePath(QLatin1String(name)); }

    // Held by pointer so that init() can replace it for each row.
    std::unique_ptr<QTemporaryDir> tempDir;
};

// How to read the tables: the header that ends in a slash is the record path, and the cells below
// it are the record keys. A slash inside another header nests its value, and a trailing underscore
// marks an attribute. Expected texts use bare newlines; documents() derives the CRLF form from
// them.
void TestExportNested::documents_data()
{
    // These names and types must match the QFETCH lines in documents(), which look the columns up
    // by name at run time.
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("xml");

    // Keys 0 and 1 count up from zero, so JSON writes an array and XML writes no element for the
    // records themselves. Bob's empty age is left out instead of being written as an empty value.
    QTest::newRow("one level")
        << QByteArray("data/,name,age\n0,Ann,30\n1,Bob,\n")
        << QByteArray(R"doc({
    "data" : [
        {
            "name" : "Ann",
            "age" : 30
        },
        {
            "name" : "Bob"
        }
    ]
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <name>Ann</name>
    <age>30</age>
    <name>Bob</name>
</data>
)doc");
    // Word keys turn records into named members. Both author columns share one author object, and
    // in b2 the empty first name leaves only "last" in it.
    QTest::newRow("several levels")
        << QByteArray("catalog/books/,title,author/first,author/last\nb1,T1,A,B\nb2,T2,,C\n")
        << QByteArray(R"doc({
    "catalog" : {
        "books" : {
            "b1" : {
                "title" : "T1",
                "author" : {
                    "first" : "A",
                    "last" : "B"
                }
            },
            "b2" : {
                "title" : "T2",
                "author" : {
                    "last" : "C"
                }
            }
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<catalog>
    <books>
        <b1>
            <title>T1</title>
            <author>
                <first>A</first>
                <last>B</last>
            </author>
        </b1>
        <b2>
            <title>T2</title>
            <author>
                <last>C</last>
            </author>
        </b2>
    </books>
</catalog>
)doc");
    // Column a has a value and also children, so in row k its 1 moves into a member of its own.
    // That member is "__value" here, where "_value" is already the name of a column. Row m has no
    // value for a, so no such member appears.
    QTest::newRow("columns that continue one another")
        << QByteArray("data/,a,a/b,a/_value\nk,1,2,3\nm,,3,\n")
        << QByteArray(R"doc({
    "data" : {
        "k" : {
            "a" : {
                "__value" : 1,
                "b" : 2,
                "_value" : 3
            }
        },
        "m" : {
            "a" : {
                "b" : 3
            }
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <k>
        <a>
            <__value>1</__value>
            <b>2</b>
            <_value>3</_value>
        </a>
    </k>
    <m>
        <a>
            <b>3</b>
        </a>
    </m>
</data>
)doc");
    // Rows 0 and 2 hold nothing and vanish. Record 1 is then the only one left, yet JSON still
    // writes an array of one element, not an object with the key "1".
    QTest::newRow("empty cells and rows")
        << QByteArray("data/,a,b\n0,,\n1,x,\n2,,\n")
        << QByteArray(R"doc({
    "data" : [
        {
            "a" : "x"
        }
    ]
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <a>x</a>
</data>
)doc");
    // The word null in a cell is ordinary text, so JSON quotes it while true stays bare; only an
    // empty cell is omitted. In XML the values of v from records 0 and 1 follow one another and
    // are gathered in one element as _0 and _1, while w has a single value and stays plain.
    QTest::newRow("null text")
        << QByteArray("data/,v,w\n0,null,\n1,true,null\n")
        << QByteArray(R"doc({
    "data" : [
        {
            "v" : "null"
        },
        {
            "v" : true,
            "w" : "null"
        }
    ]
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <v>
        <_0>null</_0>
        <_1>true</_1>
    </v>
    <w>null</w>
</data>
)doc");
    // The CSV bytes are split into adjacent literals because a hex escape takes in every hex digit
    // after it: without the break, the "e" of "es" would become part of \xa9. The expected texts
    // hold the same characters directly, so this source must stay UTF-8.
    QTest::newRow("unicode")
        << QByteArray("donn\xc3""\xa9""es/,na\xc3""\xaf""ve,\xe6""\x97""\xa5""\xe6""\x9c""\xac""\ncl\xc3""\xa9"",\xc3""\xa9"",\xe8""\xaa""\x9e""\n\xc3""\xbc"",\xf0""\x9f""\x98""\x80"",x\n")
        << QByteArray(R"doc({
    "données" : {
        "clé" : {
            "naïve" : "é",
            "日本" : "語"
        },
        "ü" : {
            "naïve" : "😀",
            "日本" : "x"
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<données>
    <clé>
        <naïve>é</naïve>
        <日本>語</日本>
    </clé>
    <ü>
        <naïve>😀</naïve>
        <日本>x</日本>
    </ü>
</données>
)doc");
    // A column without a header is named after its position: the second column becomes "B". It
    // stays apart from the column headed "b", since names differ by case.
    QTest::newRow("header-less columns")
        << QByteArray("data/,,b\nk,x,y\nj,,z\n")
        << QByteArray(R"doc({
    "data" : {
        "k" : {
            "B" : "x",
            "b" : "y"
        },
        "j" : {
            "b" : "z"
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <k>
        <B>x</B>
        <b>y</b>
    </k>
    <j>
        <b>z</b>
    </j>
</data>
)doc");
    // The formats differ when a column stands before the record path. JSON keeps both records and
    // omits the header-less column; XML holds only the last row, with that column's r under "A".
    QTest::newRow("header-less column before the record path")
        << QByteArray(",data/,a\nq,k,1\nr,j,2\n")
        << QByteArray(R"doc({
    "data" : {
        "k" : {
            "a" : 1
        },
        "j" : {
            "a" : 2
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <j>
        <A>r</A>
        <a>2</a>
    </j>
</data>
)doc");
    // JSON merges both rows of key a into one object at the place where a first appeared. XML
    // follows the order of the rows, so a is written twice, once on each side of b.
    QTest::newRow("repeated word keys apart")
        << QByteArray("data/,v,w\na,1,\nb,2,\na,,3\n")
        << QByteArray(R"doc({
    "data" : {
        "a" : {
            "v" : 1,
            "w" : 3
        },
        "b" : {
            "v" : 2
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <a>
        <v>1</v>
    </a>
    <b>
        <v>2</v>
    </b>
    <a>
        <w>3</w>
    </a>
</data>
)doc");
    // The second row of key 0 directly follows the first, whose v is already filled, so y is
    // dropped. The last row uses key 0 again after key 1 and counts as a new record: JSON gets a
    // third element, and XML a second _0.
    QTest::newRow("repeated numeric keys")
        << QByteArray("data/,v\n0,x\n0,y\n1,z\n0,w\n")
        << QByteArray(R"doc({
    "data" : [
        {
            "v" : "x"
        },
        {
            "v" : "z"
        },
        {
            "v" : "w"
        }
    ]
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <v>
        <_0>x</_0>
        <_1>z</_1>
        <_0>w</_0>
    </v>
</data>
)doc");
    // With key 1 missing the keys no longer count up from zero, so JSON falls back to an object
    // with the keys "0" and "2". XML puts an underscore before them because an element name cannot
    // start with a digit.
    QTest::newRow("numeric keys with a gap")
        << QByteArray("data/,v\n0,x\n2,y\n")
        << QByteArray(R"doc({
    "data" : {
        "0" : {
            "v" : "x"
        },
        "2" : {
            "v" : "y"
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <v>
        <_0>x</_0>
        <_2>y</_2>
    </v>
</data>
)doc");
    // JSON takes the attribute from the first row, 7, drops the underscore from its name and
    // ignores the 9. The empty record keys are numbered from 0, which gives an array. XML shows
    // just the last row, without the attribute.
    QTest::newRow("attribute before the record path")
        << QByteArray("id_,data/,a\n7,,x\n9,,y\n")
        << QByteArray(R"doc({
    "id" : 7,
    "data" : [
        {
            "a" : "x"
        },
        {
            "a" : "y"
        }
    ]
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <a>y</a>
</data>
)doc");
    // The attribute is a member of data, so data cannot be an array, and the records with empty
    // keys appear as "0" and "1" beside "x". In XML it sits on the container's start tag with the
    // first row's value, although the record written is the last row's.
    QTest::newRow("attribute inside the container")
        << QByteArray("data/x_,data/,a\n7,,x\n9,,y\n")
        << QByteArray(R"doc({
    "data" : {
        "x" : 7,
        "0" : {
            "a" : "x"
        },
        "1" : {
            "a" : "y"
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data x="7">
    <a>y</a>
</data>
)doc");
    // The attribute's parent is not the container, so JSON writes meta as a separate object beside
    // data. XML has one root, data, and meta is absent from it.
    QTest::newRow("attribute beside the container")
        << QByteArray("meta/x_,data/,a\n7,k,x\n9,j,y\n")
        << QByteArray(R"doc({
    "meta" : {
        "x" : 7
    },
    "data" : {
        "k" : {
            "a" : "x"
        },
        "j" : {
            "a" : "y"
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <j>
        <a>y</a>
    </j>
</data>
)doc");
    // The attribute and the container claim the same name in JSON, and the attribute's 7 takes the
    // place of all records.
    QTest::newRow("attribute naming the container")
        << QByteArray("data_,data/,a\n7,,x\n")
        << QByteArray(R"doc({
    "data" : 7
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data/>
)doc");
    // The header "/" names nothing, so the cell is the value of the record itself. With a single
    // record of key 0, that value becomes the value of data, with neither an array nor an object
    // around it.
    QTest::newRow("single record of key 0 as a value")
        << QByteArray("data/,/\n0,v\n")
        << QByteArray(R"doc({
    "data" : "v"
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>v</data>
)doc");
    // Rows exist but no cell has a value: JSON is an empty object. Compare "no data rows" below,
    // where it is an empty array.
    QTest::newRow("records without values")
        << QByteArray("data/,a\n0,\n1,\n")
        << QByteArray(R"doc({
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data/>
)doc");
    // No column follows the record path, so the keys k and j have nothing to hold and are not
    // written. JSON keeps the first row's attribute alone.
    QTest::newRow("record path in the last column")
        << QByteArray("x_,data/\n1,k\n2,j\n")
        << QByteArray(R"doc({
    "x" : 1
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data/>
)doc");
    // Slashes alone name no container, so JSON puts the records at the top level. An XML document
    // needs a single root element, hence "root".
    QTest::newRow("container of slashes only")
        << QByteArray("//,a\nk,1\nj,2\n")
        << QByteArray(R"doc({
    "k" : {
        "a" : 1
    },
    "j" : {
        "a" : 2
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<root>
    <k>
        <a>1</a>
    </k>
    <j>
        <a>2</a>
    </j>
</root>
)doc");
    // The part "0" makes data an array whose one element holds both records. XML writes no element
    // for that part.
    QTest::newRow("numbered container part")
        << QByteArray("data/0/,a\nk,1\nj,2\n")
        << QByteArray(R"doc({
    "data" : [
        {
            "k" : {
                "a" : 1
            },
            "j" : {
                "a" : 2
            }
        }
    ]
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <k>
        <a>1</a>
    </k>
    <j>
        <a>2</a>
    </j>
</data>
)doc");
    // Row j has a value only for tags/1, and the array closes up to one element instead of keeping
    // a hole at 0. In XML two tags are numbered inside one element, while a single one is plain
    // text.
    QTest::newRow("arrays and members inside records")
        << QByteArray("data/,tags/0,tags/1,m/x\nk,p,q,1\nj,,r,\n")
        << QByteArray(R"doc({
    "data" : {
        "k" : {
            "tags" : [
                "p",
                "q"
            ],
            "m" : {
                "x" : 1
            }
        },
        "j" : {
            "tags" : [
                "r"
            ]
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <k>
        <tags>
            <_0>p</_0>
            <_1>q</_1>
        </tags>
        <m>
            <x>1</x>
        </m>
    </k>
    <j>
        <tags>r</tags>
    </j>
</data>
)doc");
    // JSON keeps keys as they are; XML has to turn them into valid names. The space in "my key"
    // becomes a hyphen, "2abc" gets a leading underscore, and in "<x>" the first character becomes
    // an underscore and the last a hyphen.
    QTest::newRow("word keys needing a name")
        << QByteArray("data/,v\nmy key,1\n2abc,2\n<x>,3\n")
        << QByteArray(R"doc({
    "data" : {
        "my key" : {
            "v" : 1
        },
        "2abc" : {
            "v" : 2
        },
        "<x>" : {
            "v" : 3
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <my-key>
        <v>1</v>
    </my-key>
    <_2abc>
        <v>2</v>
    </_2abc>
    <_x->
        <v>3</v>
    </_x->
</data>
)doc");
    // JSON keeps the underscore of an attribute that follows the record path: "id_", not "id". In
    // XML numbered records have no element of their own that could carry it, so the 7 does not
    // appear.
    QTest::newRow("record attributes")
        << QByteArray("data/,id_,v\n0,7,a\n1,,b\n")
        << QByteArray(R"doc({
    "data" : [
        {
            "id_" : 7,
            "v" : "a"
        },
        {
            "v" : "b"
        }
    ]
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <v>
        <_0>a</_0>
        <_1>b</_1>
    </v>
</data>
)doc");
    // Names and prices alternate, so no two values of one column are adjacent, and XML writes each
    // as a plain element instead of gathering them under _0 and _1.
    QTest::newRow("numeric keys over several columns")
        << QByteArray("items/,name,price\n0,a,1\n1,b,2\n")
        << QByteArray(R"doc({
    "items" : [
        {
            "name" : "a",
            "price" : 1
        },
        {
            "name" : "b",
            "price" : 2
        }
    ]
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<items>
    <name>a</name>
    <price>1</price>
    <name>b</name>
    <price>2</price>
</items>
)doc");
    // An empty key takes the number after the highest used so far: 6 after 5, and 7 after the word
    // key w. In XML, 5 and 6 are adjacent and share one element, while 7 stands alone behind w and
    // is written plain.
    QTest::newRow("empty keys between others")
        << QByteArray("data/,a\n5,x\n,y\nw,z\n,q\n")
        << QByteArray(R"doc({
    "data" : {
        "5" : {
            "a" : "x"
        },
        "6" : {
            "a" : "y"
        },
        "w" : {
            "a" : "z"
        },
        "7" : {
            "a" : "q"
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <a>
        <_5>x</_5>
        <_6>y</_6>
    </a>
    <w>
        <a>z</a>
    </w>
    <a>q</a>
</data>
)doc");
    // JSON escapes the quote, the backslash and the tab; XML escapes the angle brackets and the
    // ampersand only. The XML text below contains a real tab character, so an editor that turns
    // tabs into spaces would break this case.
    QTest::newRow("quoted and escaped cells")
        << QByteArray("data/,v\nk,\"a\"\"b<c>&d\\e\"\nj,\"tab\there\"\n")
        << QByteArray(R"doc({
    "data" : {
        "k" : {
            "v" : "a\"b<c>&d\\e"
        },
        "j" : {
            "v" : "tab\there"
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <k>
        <v>a"b&lt;c&gt;&amp;d\e</v>
    </k>
    <j>
        <v>tab	here</v>
    </j>
</data>
)doc");
    // Without rows there is nothing to name in JSON, which is an empty array. XML still takes its
    // root from the header.
    QTest::newRow("no data rows")
        << QByteArray("data/,a\n")
        << QByteArray(R"doc([
])doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data/>
)doc");
    // A lone v/0 column is written as the value of v itself, whereas tags/0 beside tags/1 above
    // makes an array.
    QTest::newRow("numbered leaf before a sibling")
        << QByteArray("data/,v/0,w\nk,1,2\nj,3,\n")
        << QByteArray(R"doc({
    "data" : {
        "k" : {
            "v" : 1,
            "w" : 2
        },
        "j" : {
            "v" : 3
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <k>
        <v>1</v>
        <w>2</w>
    </k>
    <j>
        <v>3</v>
    </j>
</data>
)doc");
    // An attribute next to v/0 keeps v an object in JSON, with the member "0", even in row j where
    // x_ is empty. In XML the 0 is the element's text and x its attribute. The id_ column comes
    // last but still lands on the record's start tag, ahead of its children.
    QTest::newRow("numbered leaf with attributes")
        << QByteArray("data/,v/0,v/x_,id_\nk,1,7,a\nj,2,,b\n")
        << QByteArray(R"doc({
    "data" : {
        "k" : {
            "v" : {
                "0" : 1,
                "x_" : 7
            },
            "id_" : "a"
        },
        "j" : {
            "v" : {
                "0" : 2
            },
            "id_" : "b"
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <k id="a">
        <v x="7">1</v>
    </k>
    <j id="b">
        <v>2</v>
    </j>
</data>
)doc");
    // Neighbouring rows of one key form one record in both formats. The first value of a column
    // wins, so id stays 7 and the 8 is lost, while w is filled in from the second row.
    QTest::newRow("one key over several rows with attributes")
        << QByteArray("data/,id_,v,w\nk,7,1,\nk,8,,2\nj,,3,\n")
        << QByteArray(R"doc({
    "data" : {
        "k" : {
            "id_" : 7,
            "v" : 1,
            "w" : 2
        },
        "j" : {
            "v" : 3
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <k id="7">
        <v>1</v>
        <w>2</w>
    </k>
    <j>
        <v>3</v>
    </j>
</data>
)doc");
    // When a returns after b, JSON keeps what its first row set, so 9 and 3 are both dropped. XML
    // writes a second element with the new v, 3, but repeats the attribute of the key's first row,
    // 7.
    QTest::newRow("equal keys apart share attributes")
        << QByteArray("data/,id_,v\na,7,1\nb,8,2\na,9,3\n")
        << QByteArray(R"doc({
    "data" : {
        "a" : {
            "id_" : 7,
            "v" : 1
        },
        "b" : {
            "id_" : 8,
            "v" : 2
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <a id="7">
        <v>1</v>
    </a>
    <b id="8">
        <v>2</v>
    </b>
    <a id="7">
        <v>3</v>
    </a>
</data>
)doc");
    // Numbered container and numbered keys give an array inside an array. The header v/0 also
    // keeps the XML values apart as two v elements, where a plain v column would gather them under
    // _0 and _1.
    QTest::newRow("numbered container and keys")
        << QByteArray("data/0/,v/0\n0,x\n1,y\n")
        << QByteArray(R"doc({
    "data" : [
        [
            {
                "v" : "x"
            },
            {
                "v" : "y"
            }
        ]
    ]
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <v>x</v>
    <v>y</v>
</data>
)doc");
    // Row two gives k a second f. JSON keeps the first, 1; XML writes the 4 as well, in a new d
    // after h, because the earlier d was closed when h began.
    QTest::newRow("several levels of container and columns")
        << QByteArray("a/b/c/,d/e/f,d/e/g,h\nk,1,2,3\nk,4,,\nm,,5,6\n")
        << QByteArray(R"doc({
    "a" : {
        "b" : {
            "c" : {
                "k" : {
                    "d" : {
                        "e" : {
                            "f" : 1,
                            "g" : 2
                        }
                    },
                    "h" : 3
                },
                "m" : {
                    "d" : {
                        "e" : {
                            "g" : 5
                        }
                    },
                    "h" : 6
                }
            }
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<a>
    <b>
        <c>
            <k>
                <d>
                    <e>
                        <f>1</f>
                        <g>2</g>
                    </e>
                </d>
                <h>3</h>
                <d>
                    <e>
                        <f>4</f>
                    </e>
                </d>
            </k>
            <m>
                <d>
                    <e>
                        <g>5</g>
                    </e>
                </d>
                <h>6</h>
            </m>
        </c>
    </b>
</a>
)doc");
    // Key 2 is missing, so JSON uses an object, while each v inside remains an array. XML numbers
    // the two values of record 0 and writes the single ones plain; values are not gathered across
    // records here.
    QTest::newRow("numbered keys of one column each")
        << QByteArray("data/,v/0,v/1\n0,a,b\n1,,c\n3,d,\n")
        << QByteArray(R"doc({
    "data" : {
        "0" : {
            "v" : [
                "a",
                "b"
            ]
        },
        "1" : {
            "v" : [
                "c"
            ]
        },
        "3" : {
            "v" : [
                "d"
            ]
        }
    }
})doc")
        << QByteArray(R"doc(<?xml version="1.0" encoding="UTF-8"?>
<data>
    <v>
        <_0>a</_0>
        <_1>b</_1>
    </v>
    <v>c</v>
    <v>d</v>
</data>
)doc");
}

// QCOMPARE and QVERIFY return from the function on failure, so the first mismatch hides the checks
// after it.
void TestExportNested::documents()
{
    QFETCH(QByteArray, csv);
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, xml);
    // One model serves all four exports, so an export that changed it would show up in a later
    // comparison.
    auto model = tableFromCsv(*tempDir, csv);
    Conversion conversion;
    QVERIFY(conversion.tableToJson(model.get(), target("out.json"), UNIX, nullptr));
    // Compared as text so that a failure prints readable characters. Malformed UTF-8 could be
    // smoothed over by the decoding, which the raw byte comparison for the other line ending does
    // not allow.
    QCOMPARE(QString::fromUtf8(readFile(target("out.json"))), QString::fromUtf8(json));
    // Overwrites the file just checked, so the result also shows that nothing of the earlier
    // content remains.
    QVERIFY(conversion.tableToJson(model.get(), target("out.json"), WINDOWS, nullptr));
    QCOMPARE(readFile(target("out.json")), withCrLf(json));
    QVERIFY(conversion.tableToXml(model.get(), target("out.xml"), UNIX, nullptr));
    QCOMPARE(QString::fromUtf8(readFile(target("out.xml"))), QString::fromUtf8(xml));
    QVERIFY(conversion.tableToXml(model.get(), target("out.xml"), WINDOWS, nullptr));
    QCOMPARE(readFile(target("out.xml")), withCrLf(xml));
}

// No widget or window is used, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestExportNested)
#include "tst_export_nested.moc"
