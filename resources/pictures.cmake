# The picture catalogue's files, one per key, embedded under :/pictures/.
# (Filled in by the artwork work; empty until then.)
