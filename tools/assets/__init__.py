"""The generators that tools/make_assets.py runs."""
