"""The shop: the pool of daily products, the boxes and the silver packs."""

from . import boxes
from .content import GRADES, NORMAL, element
from .rewards import GOLD, RANDOM_CARD, SILVER

DAILY, BOXES, SILVER_PACKS = 3, 4, 6
FREE, IN_SILVER, IN_GOLD = range(3)
GIVES_SILVER, GIVES_GOLD, GIVES_BOX, GIVES_CARD, GIVES_RANDOM_CARD = range(1, 6)
TEXT_SHOP_GACHA_NAME_1 = 25100
FIRST_GIFT_ID, FIRST_RANDOM_ID, FIRST_BOX_ID, FIRST_PACK_ID, FIRST_CARD_ID = 101, 201, 401, 601, 1000

GIFT_SILVER, GIFT_GOLD = 500, 10
# By grade: the daily slots that offer it, the number of cards and their price.
CARD_OFFERS = (((1, 2), 10, (IN_SILVER, 500)), ((3,), 5, (IN_SILVER, 1200)),
               ((4,), 2, (IN_GOLD, 60)), ((5,), 1, (IN_GOLD, 400)))
RANDOM_CARD_DISCOUNT = 0.75
RANDOM_CARD_WEIGHT = 8
BOX_PRICES = ((IN_SILVER, 1000), (IN_GOLD, 80), (IN_GOLD, 240), (IN_GOLD, 700), (IN_GOLD, 1800))
PACKS = ((60, 2000), (300, 11000), (1200, 48000))  # gold paid, silver given


def offer(offer_id, name, category, slot, price, product, picture="", face="", rank=0, weight=1):
    daily = int(category == DAILY)
    attributes = dict(id=offer_id, nameLocalId=name, category=category, condition=slot, rank=rank, limit=daily,
                      limitCnt=daily, displayRate=weight, priceType=price[0], price=price[1], imgName=picture,
                      imgFaceName=face)
    kind, value, count = product
    return element("Shop", attributes, "Products", [element("Product", dict(productType=kind, value=value, cnt=count))])


def gifts(texts):
    choices = (("shop.freeBox", GIVES_BOX, boxes.DAILY_BOX, boxes.picture(boxes.DAILY_BOX)),
               (f"goods.{SILVER}", GIVES_SILVER, GIFT_SILVER, "Shop/Silver1"),
               (f"goods.{GOLD}", GIVES_GOLD, GIFT_GOLD, "Shop/Gold"))
    for offer_id, (name, kind, value, picture) in enumerate(choices, FIRST_GIFT_ID):
        yield offer(offer_id, texts.id(name), DAILY, 0, (FREE, 0), (kind, value, 1), picture)


def daily_cards(content):
    for general in content.generals:
        slots, count, price = CARD_OFFERS[general.rank]
        slot = slots[general.id % len(slots)]
        yield offer(FIRST_CARD_ID + general.id, content.texts.id_of(general.names), DAILY, slot, price,
                    (GIVES_CARD, general.id, count), face=f"FaceIcon/ICon{general.id}", rank=general.rank + 1)
    for grade in GRADES[NORMAL + 1:]:
        slots, count, (currency, price) = CARD_OFFERS[grade]
        yield offer(FIRST_RANDOM_ID + grade, content.texts.id(f"goods.{RANDOM_CARD + grade}"), DAILY, slots[0],
                    (currency, round(price * RANDOM_CARD_DISCOUNT)), (GIVES_RANDOM_CARD + grade, count, 1),
                    rank=grade + 1, weight=RANDOM_CARD_WEIGHT)


def standing_offers(texts):
    for slot, price in enumerate(BOX_PRICES):
        box = boxes.BRONZE_BOX + slot
        yield offer(FIRST_BOX_ID + slot, TEXT_SHOP_GACHA_NAME_1 + slot, BOXES, slot, price, (GIVES_BOX, box, 1),
                    boxes.picture(box))
    for slot, (gold, silver) in enumerate(PACKS):
        yield offer(FIRST_PACK_ID + slot, texts.id(f"shop.silver.{slot + 1}"), SILVER_PACKS, slot, (IN_GOLD, gold),
                    (GIVES_SILVER, silver, 1), f"Shop/Silver{slot + 1}")


def package_rows(texts):
    """Nothing is sold for money, so the packages are the silver packs, at their price in gold."""
    for slot, (gold, silver) in enumerate(PACKS):
        yield dict(id=FIRST_PACK_ID + slot, nameLocalId=texts.id(f"shop.silver.{slot + 1}"),
                   descLocalId=texts.id("shop.exchange"),
                   cntDescLocalId=texts.id("goods.amount", goods=texts.phrase(f"goods.{SILVER}"), count=f"{silver:,}"),
                   discount=0, **{f"originPrice{language}": gold for language in ("Kr", "En", "Jp", "Cn", "Tw")})


def add_tables(content):
    boxes.add_tables(content)
    content.add_document("ZVOL_ShopTable", "ShopList", "Shops",
                         [*gifts(content.texts), *daily_cards(content), *standing_offers(content.texts)])
    content.add_sheet("ZVOL_PackageProductExcel", package_rows(content.texts))
