#!/usr/bin/env python3
"""Writes the encoding-detection samples of tests/fixtures/encoding/.

Each sample is a table of 200 rows (a header and 199 records) of ordinary words of one
language, written in one code page by Python's own codecs, so that the detection is tested on
bytes that no part of the program produced. The rows come from a fixed seed: running the script
again gives the same files. A second set, in the folder words/, holds numbered rows of other
words in more code pages.

    python3 tools/gen_encoding_samples.py [output folder]
"""

import os
import random
import sys

ROWS = 200

RUSSIAN = {
    "header": ["Фамилия", "Имя", "Город", "Адрес", "Сумма", "Статус"],
    "columns": [
        ["Иванов", "Смирнов", "Кузнецов", "Попов", "Васильев", "Петров", "Соколов",
         "Михайлов", "Новиков", "Фёдоров", "Морозов", "Волков", "Лебедев", "Семёнов",
         "Егоров", "Павлов", "Козлов", "Степанов", "Николаев", "Орлов", "Макаров",
         "Захаров", "Зайцев", "Соловьёв", "Борисов", "Яковлев", "Григорьев", "Королёв",
         "Щербаков", "Чернышёв", "Жуков", "Юдин", "Эйхвальд"],
        ["Александр", "Сергей", "Дмитрий", "Андрей", "Алексей", "Максим", "Иван",
         "Михаил", "Николай", "Евгений", "Ольга", "Елена", "Татьяна", "Наталья",
         "Ирина", "Светлана", "Анна", "Мария", "Юлия", "Екатерина", "Пётр", "Фёдор"],
        ["Москва", "Санкт-Петербург", "Новосибирск", "Екатеринбург", "Казань",
         "Нижний Новгород", "Челябинск", "Самара", "Омск", "Ростов-на-Дону", "Уфа",
         "Красноярск", "Воронеж", "Пермь", "Волгоград", "Краснодар", "Саратов",
         "Тюмень", "Ижевск", "Барнаул", "Иркутск", "Хабаровск", "Ярославль",
         "Владивосток", "Томск", "Оренбург", "Кемерово"],
        ["улица Ленина, {n}", "проспект Мира, {n}", "Садовая улица, {n}",
         "Советская улица, дом {n}", "Центральная улица, {n}", "Школьная улица, {n}",
         "Лесная улица, {n}", "Молодёжная улица, {n}", "набережная реки, {n}",
         "улица Гагарина, {n}", "улица Пушкина, кв. {n}", "переулок Чехова, {n}"],
        ["{m}"],
        ["оплачено", "доставка", "в наличии", "нет в наличии", "заказ выполнен",
         "ожидает оплаты", "возврат", "отменён", "счёт выставлен", "предоплата",
         "отправлено почтой", "получено"],
    ],
}

WESTERN = {
    "header": ["Nom", "Prénom", "Ville", "Adresse", "Montant", "Statut"],
    "columns": [
        ["Müller", "Schröder", "García", "Gómez", "Ibáñez", "Peña", "Lefèvre", "Dubois",
         "Martínez", "Rodríguez", "Fernández", "Bäcker", "Weiß", "Jürgens", "Øster",
         "Mañas", "Moreau", "Giraud", "Fontaine", "Laurent", "Smith", "O’Brien",
         "Nuñez", "Köhler", "Brühl"],
        ["Jürgen", "Françoise", "Hélène", "José", "Björn", "Søren", "Zoë", "Renée",
         "Anaïs", "Jérôme", "Ángel", "Inés", "Günter", "Maël", "Chloé", "Léa", "Lucas",
         "Emma", "Noël", "Raphaël"],
        ["München", "Köln", "Zürich", "Genève", "Besançon", "Málaga", "Córdoba",
         "Düsseldorf", "Bruxelles", "Paris", "Lyon", "Orléans", "Nîmes", "Göteborg",
         "Århus", "Salzbourg", "Mönchengladbach", "León", "Cádiz", "Montréal"],
        ["{n} rue de l’Église", "Hauptstraße {n}", "Calle Mayor {n}",
         "{n} avenue des Champs-Élysées", "Königsallee {n}", "Plaza de España {n}",
         "{n} place du Marché", "Gartenweg {n}", "Rua São Bento {n}"],
        ["{m} €"],
        ["payé", "livré", "en cours", "annulé", "remboursé", "“urgent”", "bezahlt",
         "geliefert", "storniert", "pagado", "enviado", "à vérifier", "reçu — OK"],
    ],
}

JAPANESE = {
    "header": ["氏名", "住所", "会社", "商品", "金額", "状態"],
    "columns": [
        ["佐藤 太郎", "鈴木 花子", "高橋 健太", "田中 陽子", "伊藤 さくら", "渡辺 ひろし",
         "山本 あゆみ", "中村 大輔", "小林 美咲", "加藤 翔太", "吉田 直美", "山田 一郎",
         "佐々木 恵", "山口 拓也", "松本 由美", "井上 誠", "木村 愛", "林 健一",
         "斎藤 真理子", "清水 学"],
        ["東京都新宿区", "大阪府大阪市北区", "京都府京都市", "北海道札幌市", "神奈川県横浜市",
         "愛知県名古屋市", "福岡県福岡市", "兵庫県神戸市", "宮城県仙台市", "広島県広島市",
         "埼玉県さいたま市", "千葉県千葉市", "静岡県浜松市", "沖縄県那覇市"],
        ["株式会社山田商店", "東京支店", "営業部", "有限会社みどり", "総務課",
         "株式会社サクラ電機", "経理部", "本社", "大阪営業所", "開発センター"],
        ["ノートパソコン", "マウス", "キーボード", "コーヒー", "ラーメン", "お弁当", "緑茶",
         "領収書", "請求書", "プリンター", "ボールペン", "カレンダー", "日本酒", "お菓子"],
        ["{m}円"],
        ["発送済み", "未入金", "キャンセル", "入金確認", "準備中", "返品", "配達完了",
         "お届け予定", "保留"],
    ],
}

CHINESE_TRADITIONAL = {
    "header": ["姓名", "城市", "地址", "商品", "金額", "狀態"],
    "columns": [
        ["陳志明", "林淑芬", "黃家豪", "張雅婷", "李俊傑", "王美玲", "吳建宏", "劉怡君",
         "蔡宗翰", "楊佩珊", "許文彬", "鄭惠如", "謝明哲", "郭淑惠", "洪志偉", "曾雅雯"],
        ["臺北市", "新北市", "桃園市", "臺中市", "臺南市", "高雄市", "基隆市", "新竹市",
         "嘉義市", "宜蘭縣", "花蓮縣", "屏東縣"],
        ["中山路{n}號", "民生東路{n}號", "忠孝東路{n}號", "復興南路{n}巷", "中正路{n}號",
         "和平西路{n}號", "信義路{n}號", "光復北路{n}號"],
        ["筆記型電腦", "滑鼠", "鍵盤", "咖啡", "珍珠奶茶", "便當", "發票", "印表機",
         "原子筆", "茶葉", "月餅", "雨傘", "書包"],
        ["{m}元"],
        ["已付款", "待出貨", "已出貨", "退貨", "已取消", "處理中", "已送達", "待確認"],
    ],
}

CHINESE_SIMPLIFIED = {
    "header": ["姓名", "城市", "地址", "商品", "金额", "状态"],
    "columns": [
        ["陈伟", "林芳", "黄娜", "张秀英", "李敏", "王静", "吴丽", "刘强", "赵磊", "杨军",
         "周洋", "徐勇", "孙艳", "马杰", "朱娟", "胡涛", "郭明", "何超"],
        ["北京市", "上海市", "广州市", "深圳市", "天津市", "重庆市", "成都市", "杭州市",
         "武汉市", "南京市", "西安市", "苏州市", "长沙市", "郑州市"],
        ["中山路{n}号", "人民大道{n}号", "解放路{n}号", "建设路{n}号", "长江路{n}号",
         "和平街{n}号", "朝阳区{n}号楼", "新华路{n}弄"],
        ["笔记本电脑", "鼠标", "键盘", "咖啡", "奶茶", "盒饭", "发票", "打印机", "圆珠笔",
         "茶叶", "月饼", "雨伞", "书包"],
        ["{m}元"],
        ["已付款", "待发货", "已发货", "退货", "已取消", "处理中", "已送达", "待确认"],
    ],
}

KOREAN = {
    "header": ["이름", "도시", "주소", "상품", "금액", "상태"],
    "columns": [
        ["김민준", "이서연", "박지훈", "최지민", "정서준", "강하은", "조도윤", "윤수빈",
         "장예준", "임지우", "한서윤", "오현우", "서지아", "신민서", "권도현", "황유나"],
        ["서울특별시", "부산광역시", "인천광역시", "대구광역시", "대전광역시", "광주광역시",
         "울산광역시", "수원시", "성남시", "고양시", "용인시", "창원시", "청주시"],
        ["강남대로 {n}", "세종대로 {n}", "테헤란로 {n}", "중앙로 {n}번길", "해운대로 {n}",
         "종로 {n}", "한강대로 {n}", "명동길 {n}"],
        ["노트북", "마우스", "키보드", "커피", "김치찌개", "영수증", "프린터", "볼펜",
         "녹차", "우산", "가방", "달력"],
        ["{m}원"],
        ["결제 완료", "배송 중", "배송 완료", "반품", "주문 취소", "입금 대기", "처리 중",
         "확인 필요"],
    ],
}

# (file name, Python codec, words, delimiter)
SAMPLES = [
    ("big5.csv", "big5", CHINESE_TRADITIONAL, ","),
    ("gb18030.csv", "gb18030", CHINESE_SIMPLIFIED, ","),
    ("euc-jp.csv", "euc_jp", JAPANESE, ","),
    ("shift-jis.csv", "shift_jis", JAPANESE, ","),
    ("euc-kr.csv", "euc_kr", KOREAN, ","),
    ("windows-1251.csv", "cp1251", RUSSIAN, ";"),
    ("iso-8859-5.csv", "iso8859_5", RUSSIAN, ";"),
    ("koi8-r.csv", "koi8_r", RUSSIAN, ";"),
    ("windows-1252.csv", "cp1252", WESTERN, ";"),
    ("utf-8.csv", "utf-8", JAPANESE, ","),
]

# Word lists of a second set of samples, in tests/fixtures/encoding/words/: other words than the
# tables above, in more code pages, and in the shapes that a trial decoding finds hardest:
# Japanese of kana, ideographs or half-width katakana only, Russian in small letters only,
# Western and Central European tables with one or two accented letters per line.
WORDS_KANA = [
    ["さくら", "ありがとう", "コーヒー", "ラーメン", "すし", "おちゃ", "テレビ", "カメラ",
     "たまご", "みかん", "りんご", "パン", "ノート", "ペン", "かばん", "くつ", "シャツ",
     "おかし", "ひまわり", "あさがお", "バナナ", "トマト", "ケーキ", "メロン"],
    ["はい", "いいえ", "まだ", "すみ", "おわり", "あり", "なし", "よやく"],
]
WORDS_KANJI = [
    ["山田太郎", "田中一郎", "佐藤", "高橋", "伊藤", "中村", "小林", "加藤", "吉田", "山本",
     "松本", "井上"],
    ["東京", "大阪", "名古屋", "横浜", "京都", "神戸", "札幌", "福岡", "仙台", "広島", "千葉",
     "静岡"],
    ["会社", "本店", "支店", "営業部", "経理部", "総務部", "人事部", "研究所", "工場", "倉庫"],
    ["完了", "未定", "発送", "入金", "返品", "確認", "予定", "中止", "保留", "在庫"],
]
# Names and prefectures, written in ideographs only. Most such words also read as Korean
# Windows-949 without an error; the sample keeps those only, the case where telling Japanese from
# Korean rests on which characters are plausible.
WORDS_NAMES = [
    ["佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "中村", "小林", "加藤", "吉田", "山田",
     "山口", "井上", "木村", "清水", "池田", "阿部", "石川", "前田", "岡田", "藤田", "後藤",
     "近藤", "村上", "遠藤", "青木", "福田", "太田", "西村", "藤井", "松本", "坂本"],
    ["太郎", "一郎", "花子", "健一", "誠", "大輔", "翔太", "美咲", "直美", "拓也", "由美",
     "裕子", "和也", "達也", "智子", "陽子", "恵子", "京子", "幸子", "洋子", "浩", "真理子"],
    ["東京都", "北海道", "愛知県", "福岡県", "兵庫県", "埼玉県", "千葉県", "静岡県", "広島県",
     "新潟県", "長野県", "岐阜県", "群馬県", "沖縄県", "奈良県", "熊本県", "宮城県"],
]


def also_reads_as(word, codec, other):
    try:
        word.encode(codec).decode(other)
        return True
    except UnicodeDecodeError:
        return False


WORDS_NAMES_949 = [[word for word in column if also_reads_as(word, "shift_jis", "cp949")]
                   for column in WORDS_NAMES]

# Names and words in half-width katakana, as older systems and bank transfers write them.
WORDS_HALFWIDTH = [
    ["ﾔﾏﾀﾞ ﾀﾛｳ", "ｻﾄｳ ﾊﾅｺ", "ｽｽﾞｷ ｲﾁﾛｳ", "ﾀﾅｶ ｹﾝｲﾁ", "ｺﾊﾞﾔｼ ﾐｷ", "ﾜﾀﾅﾍﾞ ﾕｳｺ", "ﾀｶﾊｼ ﾏｺﾄ",
     "ｲﾄｳ ｱｷﾗ", "ﾅｶﾑﾗ ﾖｼｺ", "ﾏﾂﾓﾄ ｼﾞﾛｳ"],
    ["ｺｰﾋｰ", "ﾗｰﾒﾝ", "ﾊﾟﾝ", "ﾉｰﾄ", "ﾍﾟﾝ", "ﾄﾏﾄ", "ﾊﾞﾅﾅ", "ｹｰｷ", "ﾒﾛﾝ", "ｼｬﾂ"],
    ["ｽﾐ", "ﾐﾃｲ", "ﾖﾔｸ", "ｷｬﾝｾﾙ", "ﾍﾝﾋﾟﾝ", "ﾊｯｿｳｽﾞﾐ"],
]
WORDS_JAPANESE = [
    ["今日は晴れです", "明日の会議", "新しいパソコン", "お客様の住所", "東京駅から歩いて五分",
     "注文を受け付けました", "お届け日を確認してください", "品切れのため取り消し",
     "請求書を送りました", "電話で問い合わせ"],
    ["山田さん", "田中様", "佐藤部長", "鈴木くん", "高橋先生"],
]
WORDS_SIMPLIFIED = [
    ["王小明", "李华", "张伟", "刘洋", "陈静", "杨帆", "赵丽", "黄磊", "周杰", "吴敏"],
    ["广东省", "江苏省", "浙江省", "山东省", "河南省", "四川省", "湖北省", "福建省", "河北省"],
    ["北京大学", "人民公园", "火车站", "图书馆", "医院", "学校", "银行", "超市", "饭店",
     "电影院"],
    ["手机", "电视", "冰箱", "洗衣机", "空调", "自行车", "汽车", "飞机", "书桌", "椅子"],
    ["正常", "已完成", "未开始", "进行中", "暂停", "已经关闭", "等待审核"],
]
WORDS_TRADITIONAL = [
    ["王小明", "李華", "張偉", "劉洋", "陳靜", "楊帆", "趙麗", "黃磊", "周傑", "吳敏"],
    ["臺北市", "高雄市", "臺中市", "新竹縣", "花蓮縣", "澎湖縣", "金門縣", "宜蘭縣", "南投縣"],
    ["臺灣大學", "圖書館", "醫院", "學校", "銀行", "超級市場", "餐廳", "電影院", "車站", "郵局"],
    ["手機", "電視", "冰箱", "洗衣機", "冷氣", "腳踏車", "汽車", "飛機", "書桌", "椅子"],
    ["正常", "已完成", "未開始", "進行中", "暫停", "已經關閉", "等待審核"],
]
WORDS_RUSSIAN = [
    ["молоко", "хлеб", "сыр", "масло", "яблоки", "картофель", "чай", "кофе", "сахар", "рыба",
     "мясо", "гречка", "сметана", "морковь", "капуста", "печенье"],
    ["есть", "нет", "продано", "на складе", "резерв", "в пути", "списано", "возврат"],
    ["тула", "калуга", "смоленск", "псков", "мурманск", "вологда", "кострома", "тверь",
     "рязань", "липецк", "курск", "брянск"],
]
WORDS_GREEK = [
    ["Παπαδόπουλος", "Γεωργίου", "Νικολάου", "Δημητρίου", "Ιωάννου", "Κωνσταντίνου", "Μαρία",
     "Ελένη", "Γιώργος", "Δημήτρης", "Άννα", "Άγγελος"],
    ["Αθήνα", "Θεσσαλονίκη", "Πάτρα", "Ηράκλειο", "Λάρισα", "Βόλος", "Ιωάννινα", "Χανιά",
     "Καβάλα", "Ρόδος", "Άρτα", "Άργος"],
    ["ψωμί", "γάλα", "τυρί", "ελιές", "λάδι", "κρασί", "μέλι", "καφές", "ντομάτες",
     "πορτοκάλια"],
    ["πληρώθηκε", "σε αναμονή", "ακυρώθηκε", "παραδόθηκε", "εκκρεμεί"],
]
WORDS_KOREAN = [
    ["홍길동", "김철수", "이영희", "박민수", "최수진", "정우성", "강동원", "윤아름", "한지민",
     "오세훈"],
    ["부산", "대구", "광주", "제주도", "강릉", "전주", "포항", "안동", "목포", "여수"],
    ["라면", "김밥", "떡볶이", "불고기", "비빔밥", "냉면", "소주", "막걸리", "된장국", "김치"],
    ["완료", "대기", "취소", "배송", "환불", "접수", "확인"],
]
WORDS_WESTERN = [
    ["Smith", "Miller", "Jones", "Brown", "Wilson", "Taylor", "Martin", "Bernard", "Petit",
     "Fischer", "Weber", "Schmidt", "Garcia", "Lopez", "Rossi"],
    ["Berlin", "Hamburg", "München", "Köln", "Zürich", "Wien", "Nürnberg", "Málaga", "Córdoba",
     "Sevilla", "Madrid", "Genève", "Besançon", "Lyon", "Düsseldorf", "Göttingen", "Lübeck",
     "Cádiz", "Jaén", "Orléans"],
    ["Germany", "France", "Spain", "Austria", "Switzerland", "Belgium"],
    ["open", "closed", "paid", "shipped", "pending", "returned"],
]
WORDS_CENTRAL = [
    ["Novák", "Svoboda", "Dvořák", "Černý", "Procházka", "Kowalski", "Wiśniewski", "Wójcik",
     "Nowak", "Horváth", "Kovács", "Szabó", "Tóth", "Kučera", "Zieliński"],
    ["Praha", "Brno", "Plzeň", "Ostrava", "Olomouc", "České Budějovice", "Hradec Králové",
     "Ústí nad Labem", "Kraków", "Łódź", "Wrocław", "Poznań", "Gdańsk", "Szczecin",
     "Białystok", "Győr", "Pécs", "Debrecen", "Košice", "Žilina", "Bratislava"],
    ["zaplaceno", "odesláno", "čeká", "zrušeno", "zapłacono", "wysłano", "oczekuje",
     "fizetve", "függőben"],
]

WORD_ROWS = 40

# (file name, Python codec, word columns, delimiter)
WORD_SAMPLES = [
    ("kana.shift-jis.csv", "shift_jis", WORDS_KANA, ","),
    ("kanji.shift-jis.csv", "shift_jis", WORDS_KANJI, ","),
    ("japanese.shift-jis.csv", "shift_jis", WORDS_JAPANESE, ","),
    ("names.shift-jis.csv", "shift_jis", WORDS_NAMES_949, ","),
    ("kana.euc-jp.csv", "euc_jp", WORDS_KANA, ","),
    ("kanji.euc-jp.csv", "euc_jp", WORDS_KANJI, ","),
    ("japanese.euc-jp.csv", "euc_jp", WORDS_JAPANESE, ","),
    ("simplified.gb18030.csv", "gb18030", WORDS_SIMPLIFIED, ","),
    ("traditional.big5.csv", "big5", WORDS_TRADITIONAL, ","),
    ("russian.koi8-r.csv", "koi8_r", WORDS_RUSSIAN, ";"),
    ("russian.windows-1251.csv", "cp1251", WORDS_RUSSIAN, ";"),
    ("russian.iso-8859-5.csv", "iso8859_5", WORDS_RUSSIAN, ";"),
    ("greek.windows-1253.csv", "cp1253", WORDS_GREEK, ";"),
    ("greek.iso-8859-7.csv", "iso8859_7", WORDS_GREEK, ";"),
    ("korean.euc-kr.csv", "euc_kr", WORDS_KOREAN, ","),
    ("western.windows-1252.csv", "cp1252", WORDS_WESTERN, ";"),
    ("western.iso-8859-1.csv", "latin_1", WORDS_WESTERN, ";"),
    ("central.windows-1250.csv", "cp1250", WORDS_CENTRAL, ";"),
    ("central.iso-8859-2.csv", "iso8859_2", WORDS_CENTRAL, ";"),
    ("halfwidth.shift-jis.csv", "shift_jis", WORDS_HALFWIDTH, ","),
]


def cell(rng, choices):
    text = rng.choice(choices)
    return text.format(n=rng.randint(1, 250),
                       m="{}.{:02d}".format(rng.randint(1, 99999), rng.randint(0, 99)))


def quoted(text, delimiter):
    if delimiter in text or '"' in text:
        return '"' + text.replace('"', '""') + '"'
    return text


def table(words, seed, delimiter):
    rng = random.Random(seed)
    lines = [delimiter.join(words["header"])]
    while len(lines) < ROWS:
        cells = [quoted(cell(rng, column), delimiter) for column in words["columns"]]
        lines.append(delimiter.join(cells))
    return "\r\n".join(lines) + "\r\n"


def word_table(columns, seed, delimiter):
    """A numbered row of one word from each column, as lists and exports hold them."""
    rng = random.Random(seed)
    lines = []
    for row in range(1, WORD_ROWS + 1):
        cells = [str(row)] + [quoted(rng.choice(column), delimiter) for column in columns]
        cells.append(str(rng.randint(1, 9999)))
        lines.append(delimiter.join(cells))
    return "\n".join(lines) + "\n"


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)
    print("{:26} {:6} bytes".format(name, len(data)))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "tests", "fixtures", "encoding")
    folder = sys.argv[1] if len(sys.argv) > 1 else default
    os.makedirs(folder, exist_ok=True)
    for seed, (name, codec, words, delimiter) in enumerate(SAMPLES, start=1):
        write(folder, name, table(words, seed, delimiter).encode(codec))
    words_folder = os.path.join(folder, "words")
    os.makedirs(words_folder, exist_ok=True)
    for seed, (name, codec, columns, delimiter) in enumerate(WORD_SAMPLES, start=100):
        write(words_folder, name, word_table(columns, seed, delimiter).encode(codec))


if __name__ == "__main__":
    main()
