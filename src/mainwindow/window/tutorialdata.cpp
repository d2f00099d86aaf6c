/*
 * Turns a fixed in-memory table into the sample file the tutorial works on.
 * writeTutorialFakeDataFile copies the compile-time records into a temporary TableModel, header in
 * row 0 and one record in each row below, and has the model save itself to the path that Utilities
 * supplies. Going through the model leaves the file format to TableModel instead of putting lines
 * together here. Nothing is kept between calls, so each call builds the same table from scratch.
 */
#include "mainwindow/window/tutorialdata.h"

#include "core/utilities_folders.h"
#include "table/model/tablemodel.h"

#include <array>

namespace {

// One record of the sample table. The fields point to string literals, so the array can be
// constexpr and nothing has to be freed. The braces in the array fill the members by position, and
// all four have the same type: swapping two members here would compile and silently swap two
// columns of the file.
struct Person
{
    // Read with QString::fromLatin1, so the text has to stay within Latin-1; an accented letter
    // stored as UTF-8 would come out as two wrong characters.
    const char *lastName;
    const char *firstName;
    // ISO 8601 text in UTC, as in 1985-03-28T21:11:00Z; it goes into the cell unchanged and
    // nothing here parses it.
    const char *birthdate;
    // Digits only, without separators or a currency sign, so the cell receives plain text such as
    // 120500.
    const char *income;
};

// Made-up people; the tutorial's steps refer to these rows, so they never change.
constexpr std::array<Person, 100> people = { {
    { "Garraway", "Imogen", "1985-03-28T21:11:00Z", "120500" },
    { "Upton", "Theodora", "1979-02-03T07:20:00Z", "131500" },
    { "Yates", "Millicent", "1984-06-27T07:12:00Z", "66000" },
    { "Thornbury", "Nathaniel", "1987-12-04T07:58:00Z", "91000" },
    { "Calloway", "Wilhelmina", "1982-09-28T15:22:00Z", "96000" },
    { "Kimball", "Annabel", "1989-09-25T19:30:00Z", "117500" },
    { "Underhill", "Clementine", "1993-09-23T15:36:00Z", "94000" },
    { "Winslow", "Quentin", "1981-01-25T15:33:00Z", "66500" },
    { "Delacroix", "Horatio", "1980-11-11T16:18:00Z", "117000" },
    { "Quarles", "Wilhelmina", "1983-05-10T09:04:00Z", "120500" },
    { "Zeller", "Valentina", "1992-05-05T19:56:00Z", "192000" },
    { "Tolliver", "Philippa", "1991-12-01T18:41:00Z", "112500" },
    { "Crane", "Leopold", "1985-07-20T21:26:00Z", "109500" },
    { "Yates", "Marguerite", "1975-04-02T16:39:00Z", "147500" },
    { "Brackett", "Evangeline", "1974-03-16T20:44:00Z", "75500" },
    { "Pemberton", "Cordelia", "1990-10-18T22:54:00Z", "65000" },
    { "Yardley", "Montgomery", "1977-11-13T21:42:00Z", "74000" },
    { "Stanhope", "Adelaide", "1991-12-28T09:52:00Z", "57000" },
    { "Nesbitt", "Tabitha", "1976-11-19T15:28:00Z", "163000" },
    { "Orwell", "Horatio", "1986-05-02T11:39:00Z", "75000" },
    { "Underhill", "Beatrix", "1991-07-13T18:30:00Z", "104000" },
    { "Verlaine", "Isadora", "1985-12-19T09:57:00Z", "186000" },
    { "Marlow", "Fitzgerald", "1990-03-22T16:13:00Z", "100000" },
    { "Upton", "Cordelia", "1994-05-26T15:31:00Z", "179000" },
    { "Abernathy", "Percival", "1976-04-17T14:10:00Z", "59500" },
    { "Fenwick", "Yvaine", "1976-02-26T15:59:00Z", "136000" },
    { "Corwin", "Katarina", "1981-03-05T15:09:00Z", "96500" },
    { "Calloway", "Silvester", "1985-10-01T22:05:00Z", "73500" },
    { "Jessup", "Sebastian", "1976-09-23T10:50:00Z", "143000" },
    { "Alcott", "Octavia", "1994-03-03T13:17:00Z", "146000" },
    { "Ivers", "Jasper", "1981-02-05T16:05:00Z", "94000" },
    { "Radcliffe", "Kerensa", "1976-03-23T21:15:00Z", "191500" },
    { "Jardine", "Dorian", "1980-05-16T13:18:00Z", "74000" },
    { "Sedgwick", "Ulysses", "1985-09-28T20:31:00Z", "142500" },
    { "Nesbitt", "Rowena", "1988-08-12T19:39:00Z", "130500" },
    { "Ashdown", "Cordelia", "1978-02-01T21:09:00Z", "127000" },
    { "Stanhope", "Ezekiel", "1987-08-15T11:30:00Z", "134500" },
    { "Hollister", "Oswald", "1981-02-12T09:07:00Z", "191000" },
    { "Vance", "Harriet", "1983-05-09T14:21:00Z", "107500" },
    { "Kettering", "Wendell", "1974-09-21T23:29:00Z", "161500" },
    { "Jardine", "Rosalind", "1976-10-23T23:29:00Z", "111500" },
    { "Prescott", "Ulrich", "1977-10-14T11:25:00Z", "86000" },
    { "Marlow", "Delphine", "1991-02-01T21:38:00Z", "116000" },
    { "Frost", "Rosalind", "1980-07-27T17:52:00Z", "155000" },
    { "Alcott", "Gideon", "1981-12-14T21:18:00Z", "123500" },
    { "Eastwick", "Zinnia", "1986-01-14T16:12:00Z", "141000" },
    { "Pemberton", "Yolanda", "1979-11-20T12:02:00Z", "136500" },
    { "Sedgwick", "Humphrey", "1992-07-23T08:55:00Z", "173000" },
    { "Quimby", "Cordelia", "1975-09-20T22:50:00Z", "160500" },
    { "Lockhart", "Nathaniel", "1982-03-22T21:08:00Z", "167000" },
    { "Oakley", "Harriet", "1987-02-08T22:32:00Z", "58000" },
    { "Eastwick", "Alistair", "1976-04-05T16:03:00Z", "67500" },
    { "Bellamy", "Juliana", "1985-11-22T23:02:00Z", "146000" },
    { "Abernathy", "Gwendolyn", "1988-06-27T15:20:00Z", "148000" },
    { "Frost", "Nicodemus", "1981-02-19T13:01:00Z", "55500" },
    { "Hollister", "Ignatius", "1987-09-13T07:51:00Z", "74500" },
    { "Nesbitt", "Katarina", "1988-03-01T23:10:00Z", "178500" },
    { "Emmerich", "Ophelia", "1986-01-18T10:05:00Z", "86500" },
    { "Winslow", "Barnaby", "1988-11-07T13:43:00Z", "100000" },
    { "Lindqvist", "Ezekiel", "1977-12-25T19:48:00Z", "87500" },
    { "Stanhope", "Bartholomew", "1979-01-25T09:11:00Z", "61000" },
    { "Vance", "Leopold", "1991-01-04T19:21:00Z", "72500" },
    { "Birchall", "Clementine", "1991-05-26T15:03:00Z", "100500" },
    { "Ashdown", "Vivienne", "1985-05-27T21:07:00Z", "172000" },
    { "Emmerich", "Peregrine", "1988-06-08T16:28:00Z", "53000" },
    { "Zeller", "Genevieve", "1976-01-14T22:41:00Z", "183000" },
    { "Yardley", "Beatrix", "1990-07-11T13:16:00Z", "58000" },
    { "Hathaway", "Zachariah", "1994-12-18T15:00:00Z", "168500" },
    { "Delacroix", "Desmond", "1993-03-09T12:14:00Z", "167500" },
    { "Lindqvist", "Quentin", "1994-11-25T12:32:00Z", "96500" },
    { "Birchall", "Genevieve", "1989-04-03T09:09:00Z", "121500" },
    { "Oakley", "Jeremiah", "1978-11-21T13:28:00Z", "79000" },
    { "Prescott", "Sebastian", "1994-05-10T23:14:00Z", "61000" },
    { "Kettering", "Delphine", "1988-11-06T17:38:00Z", "166500" },
    { "Winslow", "Montgomery", "1983-12-20T20:03:00Z", "80500" },
    { "Ashdown", "Florian", "1987-09-08T15:49:00Z", "55000" },
    { "Ellery", "Jasper", "1992-10-01T18:01:00Z", "119000" },
    { "Gilchrist", "Lysander", "1988-12-11T23:20:00Z", "101500" },
    { "Merriman", "Sebastian", "1993-04-24T17:05:00Z", "143500" },
    { "Ellery", "Xavier", "1981-04-26T08:50:00Z", "85500" },
    { "Emmerich", "Kingsley", "1992-04-13T15:52:00Z", "135000" },
    { "Winslow", "Alistair", "1980-06-19T12:58:00Z", "154500" },
    { "Jardine", "Felicity", "1990-10-03T16:28:00Z", "178500" },
    { "Kettering", "Octavia", "1990-12-09T07:59:00Z", "149500" },
    { "Northcott", "Juliana", "1975-06-17T10:45:00Z", "165500" },
    { "Dorsey", "Nerissa", "1994-12-14T23:00:00Z", "196500" },
    { "Quimby", "Marguerite", "1976-09-13T08:06:00Z", "128000" },
    { "Upton", "Eleanora", "1976-11-05T09:16:00Z", "102000" },
    { "Northcott", "Leontine", "1994-11-07T13:27:00Z", "174000" },
    { "Dunmore", "Alistair", "1988-02-09T10:58:00Z", "124500" },
    { "Fairbanks", "Millicent", "1981-03-08T20:57:00Z", "142500" },
    { "Ingleby", "Cornelius", "1989-04-18T19:09:00Z", "189500" },
    { "Radcliffe", "Imogen", "1978-12-04T13:37:00Z", "117000" },
    { "Whitlock", "Xavier", "1976-07-12T07:44:00Z", "153000" },
    { "Rowntree", "Jeremiah", "1980-11-27T18:48:00Z", "75500" },
    { "Ashdown", "Zinnia", "1974-11-03T08:37:00Z", "159500" },
    { "Rowntree", "Percival", "1980-08-12T14:57:00Z", "123500" },
    { "Bellamy", "Dorian", "1991-03-26T22:54:00Z", "197000" },
    { "Dunmore", "Desmond", "1986-11-13T13:27:00Z", "76000" },
    { "Marlow", "Ximena", "1983-11-14T15:47:00Z", "55500" },
} };

} // namespace

// Works on a local model that is gone when the function returns. The row count follows the size of
// the array, so more records need no change in this function, while a new field also needs a
// header entry, a cell entry and one more inserted column.
void writeTutorialFakeDataFile()
{
    const QString path = Utilities::tutorialDataFilePath();
    TableModel model(false);
    // The loops below write rows 0 to 100 and columns 0 to 4, one more of each than is inserted
    // here, so these counts rely on a new model starting out with one row and one column. The room
    // has to be there before the cells are set.
    model.insertRows(0, int(people.size()));
    model.insertColumns(0, 4);
    // Pairs by index with the cells put together for each record below. ID has no member in
    // Person; it is worked out from the row.
    const std::array<const char *, 5> header = { "ID", "Last Name", "First Name", "Birthdate",
                                                 "Income" };
    for (int column = 0; column < int(header.size()); ++column)
        model.setData(model.index(0, column), QString::fromLatin1(header[size_t(column)]),
                      Qt::EditRole);
    // Starts at 1 to leave the header alone and includes the count itself: row 1 takes people[0]
    // and row 100 takes people[99].
    for (int row = 1; row <= int(people.size()); ++row) {
        const Person &person = people[size_t(row - 1)];
        // IDs count from 0, so row 1 has ID 0 and row 100 has ID 99. They come from the position,
        // so removing or moving a record would renumber others.
        const std::array<QString, 5> cells = {
            QString::number(row - 1), QString::fromLatin1(person.lastName),
            QString::fromLatin1(person.firstName), QString::fromLatin1(person.birthdate),
            QString::fromLatin1(person.income)
        };
        // EditRole is the role an editor writes with, so each value reaches the model like typed
        // text.
        for (int column = 0; column < int(cells.size()); ++column)
            model.setData(model.index(row, column), cells[size_t(column)], Qt::EditRole);
    }
    // A failed save is silent: the next start writes the file again while it is missing.
    model.save(path, false, false);
}
