#!/usr/bin/env python3
"""Writes the encoding-detection samples of tests/fixtures/encoding/.

Each sample is a table of 200 rows (a header and 199 records) of ordinary words of one
language, written in one code page by Python's own codecs, so that the detection is tested on
bytes that no part of the program produced. The rows come from a fixed seed: running the script
again gives the same files.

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


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "tests", "fixtures", "encoding")
    folder = sys.argv[1] if len(sys.argv) > 1 else default
    os.makedirs(folder, exist_ok=True)
    for seed, (name, codec, words, delimiter) in enumerate(SAMPLES, start=1):
        data = table(words, seed, delimiter).encode(codec)
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)
        print("{:18} {:6} bytes".format(name, len(data)))


if __name__ == "__main__":
    main()
