"""The reward table: a row for every reward that another table asks for."""

GOLD, SILVER, CARD, TICKETS, BOX = 1, 2, 3, 5, 6
NATION_TOKEN, CERTIFICATE, ESSENCE, RANDOM_CARD = 100, 110, 120, 200

# Stored mail keeps reward ids, so an id spells out its content and stays the same when other rows come and go.
IDS_PER_TYPE = 1_000_000
IDS_PER_ITEM = 100


class Rewards:
    """Each method answers the id of the reward that it describes."""

    def __init__(self, texts):
        self.texts = texts
        self.by_id = {}

    def gold(self, amount):
        return self._goods(GOLD, amount)

    def silver(self, amount):
        return self._goods(SILVER, amount)

    def tickets(self, amount):
        return self._goods(TICKETS, amount)

    def tokens(self, nation, amount):
        return self._goods(NATION_TOKEN + nation, amount)

    def certificates(self, amount):
        return self._goods(CERTIFICATE, amount)

    def essence(self, amount):
        return self._goods(ESSENCE, amount)

    def random_cards(self, grade, count=1):
        return self._goods(RANDOM_CARD + grade, count)

    def cards(self, general, count=1):
        return self._item(CARD, general.id, count, general.names)

    def box(self, box_id):
        return self._item(BOX, box_id, 1, self.texts.phrase(f"goods.{BOX}"))

    def rows(self):
        return [row for _, row in sorted(self.by_id.items())]

    def _goods(self, kind, amount):
        return self._add(kind, amount, self.texts.phrase(f"goods.{kind}"), value=amount, count=0)

    def _item(self, kind, item, count, name):
        assert count < IDS_PER_ITEM, f"a reward cannot hold {count} of one item"
        return self._add(kind, item * IDS_PER_ITEM + count, name, value=item, count=count)

    def _add(self, kind, serial, name, value, count):
        assert 0 < serial < IDS_PER_TYPE, f"a reward of type {kind} cannot have the value {value}"
        reward_id = kind * IDS_PER_TYPE + serial
        self.by_id[reward_id] = dict(
            id=reward_id, nameLocalId=self.texts.id_of(name),
            descLocalId=self.texts.id("goods.amount", goods=name, count=f"{count or value:,}"),
            rewardType=kind, rewardValue=value, rewardValueEx=count)
        return reward_id
