"""Composes texts from the phrases of assets/Source/Phrases/. A text is a tuple with one string to a language."""

LANGUAGES = ("kr", "en", "jp", "cn", "tw")
FIRST_ID = 100000


class Texts:
    def __init__(self, phrases):
        self.phrases = phrases
        self.ids = {}

    def has(self, key):
        return key in self.phrases

    def phrase(self, key, **fields):
        """The phrase with its {fields} filled in; a field is a text, or a value that all languages share."""
        def fields_in(index):
            return {name: value[index] if isinstance(value, tuple) else value for name, value in fields.items()}

        row = self.phrases[key]
        return tuple(row[language].format(**fields_in(index)) for index, language in enumerate(LANGUAGES))

    def id_of(self, text):
        """Ids are handed out in order of first use, so nothing but the generated rows may hold one."""
        return self.ids.setdefault(text, FIRST_ID + len(self.ids))

    def id(self, key, **fields):
        return self.id_of(self.phrase(key, **fields))

    def nation(self, nation):
        return self.phrase(f"nation.{nation}")

    def rows(self):
        return [(text_id, *text) for text, text_id in self.ids.items()]
