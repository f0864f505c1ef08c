"""What every test of the page shares, whichever browser runs it: the script that reads the
board from the page (the tiles by their names, the labels by their texts), the hands (an oracle
of complete hands of its own, the waits as the game writes them, the plan to a complete hand
from a deal's known tiles), and a player who plays over any driver that can press an element,
press a key and run a script in the page. Standard library only."""
import time
from collections import Counter

NUMERALS = "一二三四五六七八九"
SUITS = "萬筒索"

# The body of a function run in the page; it returns the board as a plain object.
BOARD_SCRIPT = """
const t = (id) => document.getElementById(id);
const open = [...document.querySelectorAll('dialog')].find((d) => d.open);
return {
  tiles: [...Array(14).keys()].map((s) => t('Te' + s).getAttribute('aria-label')),
  enabled: [...Array(14).keys()].map((s) => !t('Te' + s).disabled),
  shown: [...Array(14).keys()].map((s) =>
      getComputedStyle(t('Te' + s)).visibility !== 'hidden'),
  label1: t('Label1').textContent, label3: t('Label3').textContent,
  nokori: t('nokori').textContent,
  nokoriShown: getComputedStyle(t('nokori')).visibility !== 'hidden',
  agari: t('agari').textContent, agariName: t('agari').getAttribute('aria-label'),
  retEnabled: !t('mnuRet').disabled,
  dialog: open ? open.id : null,
  caption: open ? open.querySelector('.caption').textContent : null,
  message: open ? (open.querySelector('.message') || {}).textContent : null,
  notice: t('notice').textContent,
  beeps: Number(t('area').dataset.beeps || 0),
  status: t('carryStatus')?.textContent ?? null,
  refused: !!t('carryStatus')?.classList.contains('refused'),
};
"""


# --- the hands ---------------------------------------------------------------------------
def value_of(name):
    """The value of a tile by its name (一筒 is 1); None for the back."""
    return None if name == "裏" else NUMERALS.index(name[0]) + 1


def suit_of(name):
    return SUITS.index(name[1])


def melds(counts):
    for v in range(1, 10):
        if counts[v]:
            if counts[v] >= 3:
                c = counts[:]
                c[v] -= 3
                if melds(c):
                    return True
            if v <= 7 and counts[v + 1] and counts[v + 2]:
                c = counts[:]
                c[v] -= 1
                c[v + 1] -= 1
                c[v + 2] -= 1
                return melds(c)
            return False
    return True


def complete(values):
    """Four melds and a pair, or seven distinct pairs: an oracle of its own for the tests."""
    counts = [0] * 10
    for v in values:
        counts[v] += 1
    for p in range(1, 10):
        if counts[p] >= 2:
            c = counts[:]
            c[p] -= 2
            if melds(c):
                return True
    return sum(1 for v in range(1, 10) if counts[v] == 2) == 7


def waits(held):
    """The waits of thirteen tiles as the game writes them, e.g. " 1 4"."""
    counts = Counter(held)
    return "".join(f" {v}" for v in range(1, 10) if counts[v] < 4 and complete(held + [v]))


def complete_hands():
    out = []
    counts = [0] * 10

    def fill(v, left):
        if v == 10:
            if left == 0:
                vals = [d for d in range(1, 10) for _ in range(counts[d])]
                if complete(vals):
                    out.append(Counter(vals))
            return
        for n in range(min(4, left) + 1):
            counts[v] = n
            fill(v + 1, left - n)
        counts[v] = 0

    fill(1, 14)
    return out


_COMPLETE = None


def plan(held, draws):
    """The earliest complete hand the known tiles allow: (k, target), reached at draw k, or
    None. Until draw k every tile of the target already drawn can be kept."""
    global _COMPLETE
    if _COMPLETE is None:
        _COMPLETE = complete_hands()
    seen = Counter(held)
    for k, d in enumerate(draws):
        seen[d] += 1
        for target in _COMPLETE:
            if target[d] and all(seen[v] >= n for v, n in target.items()):
                return k, target
    return None


def wait_for(condition, what, timeout=30.0):
    """The first true value of `condition()`, asked until `timeout` seconds have passed."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.01)


# --- a player over any driver --------------------------------------------------------------
class Player:
    """What a player does on the page, one press or key at a time, through `page`: an object
    with press(element_id) (a mouse press and release over the element), key(name) (a key by
    its DOM name, "F5", "Enter", going down and up) and js(script, *args) (a function body run
    in the page, its value returned)."""

    def __init__(self, page):
        self.page = page

    def board(self):
        return self.page.js(BOARD_SCRIPT)

    def wait(self, condition, what, timeout=30.0):
        return wait_for(condition, what, timeout)

    def wait_dialog(self, dialog_id):
        return self.wait(lambda: (lambda b: b if b["dialog"] == dialog_id else None)(self.board()),
                         f"the dialog {dialog_id}")

    def hand(self):
        tiles = self.board()["tiles"]
        return [value_of(n) for n in tiles[1:]], value_of(tiles[0])

    def start(self):
        self.page.press("agari")
        self.wait(lambda: self.board()["agari"] != "スタート", "a deal")

    def discard(self, slot):
        before = self.board()["nokori"]
        self.page.press(f"Te{slot}")
        self.wait(lambda: (lambda b: b["nokori"] != before or b["dialog"])(self.board()),
                  "the discard")

    def declare(self):
        before = self.board()["agari"]
        self.page.press("agari")
        self.wait(lambda: (lambda b: b["agari"] != before or b["dialog"])(self.board()),
                  "the declaration")

    def learn_deal(self):
        """The deal's thirteen and its 23 draws, learnt by throwing each drawn tile away, then
        the deal dealt again with F5. None when the hand turned complete on the way (it is then
        declared, and the next deal is on the board)."""
        held, drawn = self.hand()
        draws = [drawn]
        for _ in range(22):
            if complete(held + [draws[-1]]):
                self.declare()
                return None
            self.discard(0)
            draws.append(self.hand()[1])
        self.page.key("F5")
        self.wait(lambda: self.board()["nokori"] == "1", "the deal dealt again")
        assert self.hand() == (held, draws[0]), "F5 deals the same thirteen and the same draw"
        return held, draws

    def play_to_complete(self):
        """Plays the deal on the board until its fourteen tiles are complete and leaves them
        there: True; "declared" when it turned complete while being learnt (and was declared);
        False when no complete hand can be made from this deal."""
        learnt = self.learn_deal()
        if learnt is None:
            return "declared"
        held, draws = learnt
        found = plan(held, draws)
        if found is None:
            return False
        k, target = found
        keep = target.copy()
        keep[draws[k]] -= 1
        for _ in range(k):
            held, drawn = self.hand()
            if complete(held + [drawn]):
                return True
            counts = Counter(held + [drawn])
            # A tile of a value held beyond what the target keeps; the drawn tile first.
            if counts[drawn] > keep[drawn]:
                self.discard(0)
            else:
                v = next(v for v in counts if counts[v] > keep[v])
                self.discard(held.index(v) + 1)
        held, drawn = self.hand()
        assert complete(held + [drawn])
        return True

    def win_deal(self):
        result = self.play_to_complete()
        assert result, "the deal can be won"
        if result is True:
            self.declare()

    def clear(self):
        """A whole game from the idle board: ten deals won, up to the cleared dialog. The
        number of hands won."""
        self.start()
        wins = 0
        while self.board()["dialog"] is None:
            self.win_deal()
            wins += 1
            board = self.board()
            if board["dialog"] is None:
                assert board["agari"] == "１２３４５６７８９"[wins - 1], board["agari"]
                assert board["nokori"] == "1", board["nokori"]
        return wins
